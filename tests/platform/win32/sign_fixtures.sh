#!/usr/bin/env bash
# Makes the signed programs of the installer tests: certificate chains of their own, and copies of one program
# signed, or spoilt, in each way that a check must refuse.
#   tests/platform/win32/sign_fixtures.sh PROGRAM SUBJECT FOLDER
# SUBJECT is the publisher as Windows writes it ("CN=…, O=…, C=…"). FOLDER gets root.der, the root that the
# tests trust, and good.exe, unsigned.exe, altered.exe, other.exe, expired.exe, untrusted.exe and rootless.exe;
# and decoy.exe, an unsigned installer that only leaves decoy-ran.txt in the user's folder, which a program
# of the user could put in an installer's place.
set -euo pipefail
program=$(realpath "$1")
subject=$2
out=$(realpath -m "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# "CN=a, O=b, C=c" is "/C=c/O=b/CN=a" to openssl.
as_openssl() {
    local IFS=$'\n' part name=
    for part in $(sed 's/, /\n/g' <<<"$1"); do
        name="/$part$name"
    done
    echo "$name"
}

cat >ca.conf <<'CONF'
[ca]
default_ca = test
[test]
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = anything
copy_extensions = none
unique_subject = no
[anything]
commonName = supplied
organizationName = optional
countryName = optional
[root]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[signer]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
CONF

# root NAME SUBJECT: a self-signed root.
root() {
    : >index.txt
    echo 01 >serial
    openssl req -new -newkey rsa:2048 -nodes -keyout "$1.key" -subj "$2" -out "$1.csr" 2>/dev/null
    openssl ca -batch -config ca.conf -selfsign -keyfile "$1.key" -in "$1.csr" -out "$1.pem" \
        -extensions root -preserveDN \
        -startdate 20200101000000Z -enddate 20491231000000Z 2>/dev/null
}

# signer NAME ROOT SUBJECT [START END]: a code-signing certificate that ROOT has issued.
signer() {
    : >index.txt
    openssl req -new -newkey rsa:2048 -nodes -keyout "$1.key" -subj "$3" -out "$1.csr" 2>/dev/null
    openssl ca -batch -config ca.conf -cert "$2.pem" -keyfile "$2.key" -in "$1.csr" -out "$1.pem" \
        -extensions signer -preserveDN -startdate "${4:-20200101000000Z}" -enddate "${5:-20491231000000Z}" \
        2>/dev/null
}

# sign NAME SIGNER CERTIFICATES...: the program, signed by SIGNER, carrying the CERTIFICATES for its chain.
sign() {
    local name=$1 key=$2.key
    shift 2
    cat "$@" >"$name.chain"
    osslsigncode sign -certs "$name.chain" -key "$key" -h sha256 -in "$program" -out "$out/$name.exe" >/dev/null
}

publisher=$(as_openssl "$subject")
root trusted "/O=Tova Test/CN=Tova Test Root"
root stranger "/O=Tova Test/CN=Tova Stranger Root"
signer ours trusted "$publisher"
signer other trusted "/O=Tova Test/CN=Somebody Else"
signer expired trusted "$publisher" 20200101000000Z 20210101000000Z
signer impostor stranger "$publisher"

rm -rf "$out"
mkdir -p "$out"
openssl x509 -in trusted.pem -outform DER -out "$out/root.der"
cp "$program" "$out/unsigned.exe"
sign good ours ours.pem trusted.pem
sign other other other.pem trusted.pem
sign expired expired expired.pem trusted.pem
sign untrusted impostor impostor.pem stranger.pem
sign rootless impostor impostor.pem
# One byte of the program's code, which the signature covers, changed.
cp "$out/good.exe" "$out/altered.exe"
offset=$(($(stat -c %s "$program") / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$out/altered.exe")
printf "$(printf '\\%03o' $(((byte + 1) % 256)))" | dd of="$out/altered.exe" bs=1 seek="$offset" conv=notrunc 2>/dev/null

cat >decoy.nsi <<'NSI'
Unicode true
RequestExecutionLevel user
SilentInstall silent
OutFile "${OUTFILE}"
Section
    FileOpen $0 "$PROFILE\decoy-ran.txt" w
    FileClose $0
SectionEnd
NSI
makensis -V1 -DOUTFILE="$out/decoy.exe" decoy.nsi
