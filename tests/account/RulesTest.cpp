/*
 * Checks the login and sign-up rules as plain functions, with no window or server. Tables pair an
 * input with its expected result, where "none" or "fine" stands for an empty optional. Inputs with
 * several defects at once show which check comes first, and for these a banned word is first put
 * into the shared DataCenter.
 */
#include "account/login/LoginRules.h"
#include "account/signup/SignupRules.h"
#include "foundation/session/DataCenter.h"
#include "support/Wait.h"

#include <QJsonArray>

namespace {

// Hands the keyword list straight to the slot that takes the reply, so no request is needed. The
// singleton outlives the test and nothing here takes the word out again.
void banTheLetterB()
{
    const QJsonObject body{{"rows", QJsonArray{QJsonObject{{"skContent", "b"}}}}};
    DataCenter::instance()->slot_getKeywordsInfo_reply_finished({{"msg", ""}, {"body", body}});
}

} // namespace

TEST(LoginRules, ALaunchLinkHasExactlyTwoParts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"x://123_abc/", "123|abc"},
        {"x://123_abc&from=a_b/", "123|abc"},
        {"x://_abc/", "|abc"},
        {"-123_abc/", "123|abc"},
        {"x://123abc/", "none"},
        {"x://1_2_3/", "none"},
        {"x://", "none"},
    };
    for (const auto& [link, expected] : cases) {
        const auto parts = parseLaunchLink(link);
        EXPECT_EQ(parts ? parts->serialNumber + '|' + parts->encodedCourse : "none", expected) << link;
    }
}

TEST(LoginRules, ADecodedPassCodeLosesTheCharacterThatTheWebPageAdds)
{
    // After the underscore, five characters shrink to four ("67890" to "6789") and a single one to
    // nothing, while three or four stay whole. Without an underscore there is no login at all.
    const std::pair<const char*, const char*> cases[] = {
        {"12345_67890", "6789"}, {"12345_6789", "6789"}, {"12345_1", ""},
        {"12345_", ""},          {"12345_123", "123"},   {"12345", "none"},
    };
    for (const auto& [content, expected] : cases) {
        const auto login = parseCourseLogin(content);
        EXPECT_EQ(login ? login->passCode : "none", expected) << content;
    }
}

TEST(LoginRules, TheFirstFailingCheckWins)
{
    banTheLetterB();
    const auto account = LoginKind::Account;
    const auto course = LoginKind::CourseNumber;
    // The second row has a banned name too, yet the missing password is reported. For a course,
    // "b" is both banned and too short, and the ban wins; an empty name passes, as does one of ten
    // characters.
    const std::pair<LoginInput, const char*> cases[] = {
        {{account, "", "", ""}, "请输入用户名"},
        {{account, "b", "", ""}, "请输入密码"},
        {{account, "abc", "1", ""}, "姓名有敏感词"},
        {{course, "", "", "b"}, "请输入课程号"},
        {{course, "A1007", "", "b"}, "姓名有敏感词"},
        {{course, "A1007", "", "林"}, "请输入2-10位姓名"},
        {{course, "A1007", "", "一二三四五六七八九十"}, "fine"},
        {{course, "A1007", "", ""}, "fine"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(loginError(input).value_or("fine"), expected);
}

TEST(SignupRules, TheFirstFailingCheckWins)
{
    banTheLetterB();
    const PhoneClaim good{"13900000000", "1234", "123456"};
    // The claim is empty and the agreement not accepted in these three calls, so the nickname is
    // checked before both.
    EXPECT_EQ(registrationError("", {}, false), "昵称不能为空");
    EXPECT_EQ(registrationError("b", {}, false), "昵称不合法请检查");
    EXPECT_EQ(registrationError("林", {}, false), "昵称长度为2-10位");
    EXPECT_EQ(registrationError("小林", good, false), "未同意许可协议");

    // Each row mends the defect of the row before, so the next check in line is the one that
    // fails. Registering and resetting share the order but not all of the texts.
    const struct {
        PhoneClaim claim;
        const char* registering;
        const char* resetting;
    } cases[] = {
        {{"", "", ""}, "手机号不能为空", "手机号不能为空"},
        {{"1390000000", "", ""}, "手机号有误", "手机号有误"},
        {{good.phone, "", ""}, "验证码为空", "验证码不能为空"},
        {{good.phone, "123", ""}, "验证码有误", "验证码有误"},
        {{good.phone, good.code, ""}, "密码不能为空", "密码不能为空"},
        {{good.phone, good.code, "12345"}, "请输入6-20位密码", "密码长度不能小于6位，请检查后重新输入"},
        {good, "fine", "fine"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(registrationError("小林", each.claim, true).value_or("fine"), each.registering);
        EXPECT_EQ(resetError(each.claim).value_or("fine"), each.resetting);
    }
}
