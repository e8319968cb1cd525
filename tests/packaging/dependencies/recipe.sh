# A recipe of three steps for the test of dependencies.sh. Each "builds" by writing a file into the prefix that
# names the version of its source, and then fails, or kills the whole run (its process group), where the test
# asks for it: STANDIN_STATE/broken/PACKAGE_VERSION, STANDIN_STATE/killed/PACKAGE_VERSION.
recipe_steps=(core codec extras)
declare -A recipe_source=(
    [core]=corelib/stable
    [codec]=codec/stable-security
    [extras]=extras/stable
)
declare -A recipe_tested=(
    [core]=1.0-1
    [codec]=1:5.1-1
    [extras]=2.0-1
)

# install_from SOURCE NAME: the step's build, into the file NAME of the prefix.
install_from() {
    local version
    version=$(cat "$1/version")
    echo "$version" >"$prefix/$2"
    if [ -e "$STANDIN_STATE/killed/${1}_$version" ]; then
        kill -KILL 0
    fi
    if [ -e "$STANDIN_STATE/broken/${1}_$version" ]; then
        echo "$1 $version does not build here." >&2
        return 1
    fi
}

step_core() { install_from corelib core; }
step_codec() { install_from codec codec; }
step_extras() { install_from extras extras; }
