/*
 * Tests the input of both windows one rule after another and returns at the first that fails, so
 * the order of the tests decides which message wins. claimError holds the part common to
 * registration and reset; each caller supplies its own wording for a missing code and adds its own
 * length rule afterwards.
 */
#include "account/signup/SignupRules.h"

#include "account/AccountFields.h"
#include "foundation/session/DataCenter.h"

namespace {

/// The two windows word the missing code differently.
std::optional<QString> claimError(const PhoneClaim& claim, const QString& noCodeText)
{
    if (auto error = field::phoneError(claim.phone))
        return error;
    if (claim.code.trimmed().isEmpty())
        return noCodeText;
    // Blanks around the code are not counted; the caller's own text keeps them.
    if (claim.code.trimmed().size() != field::codeLength)
        return "验证码有误";
    // Only blankness is judged on the trimmed text; the later length tests count surrounding
    // blanks as characters.
    if (claim.password.trimmed().isEmpty())
        return "密码不能为空";
    return std::nullopt;
}

} // namespace

std::optional<QString> registrationError(const QString& name, const PhoneClaim& claim, bool agreed)
{
    if (name.isEmpty())
        return "昵称不能为空";
    if (!DataCenter::instance()->isTextAllowed(name))
        return "昵称不合法请检查";
    if (name.size() < field::minNameLength || name.size() > field::maxNameLength)
        return "昵称长度为2-10位";
    if (auto error = claimError(claim, "验证码为空"))
        return error;
    if (claim.password.size() < field::minPasswordLength)
        return "请输入6-20位密码";
    if (!agreed)
        return "未同意许可协议";
    return std::nullopt;
}

std::optional<QString> resetError(const PhoneClaim& claim)
{
    if (auto error = claimError(claim, "验证码不能为空"))
        return error;
    return resetPasswordLengthError(claim.password);
}

std::optional<QString> resetPasswordLengthError(const QString& password)
{
    if (password.size() < field::minPasswordLength)
        return "密码长度不能小于6位，请检查后重新输入";
    if (password.size() > field::maxPasswordLength)
        return "密码长度不能大于20位，请检查后重新输入";
    return std::nullopt;
}
