// The names of the register. This file is compiled with GBK as its execution character set.
#include "namegen/NameRegister.h"

#include <cstring>

namespace {

constexpr int characterSize = 2;
static_assert(sizeof "安" == characterSize + 1, "string literals must be GBK here");

template <std::size_t Size>
constexpr int lengthOf(const char (&)[Size])
{
    return (Size - 1) / characterSize;
}

// clang-format off
/// Seven of them stand here twice, and so are drawn twice as often.
constexpr char surnameCharacters[] =
    "安柏鲍毕曹岑昌常丁酆傅郝赫华姜"
    "解雷廉吕马聂潘彭史汤陶滕邬许严"
    "应杭喻李仇卢项江万堪黎席经车贾"
    "裘支费祁屈纪鄂田尹阎蔡粱罗咎夏"
    "禹高管穆汪骆周袁姚由吴钮惠刘诸"
    "甄荀张孟於俞景唐石吉薛魏符包羊"
    "宓程荣詹家崔封钱洪左贺邵邢燕鹿"
    "方韩戚范冯谢施任段魏柳鲁裴卫沈"
    "陆邹苏王孔翟秦何韦卓蒋窦苗郑陈"
    "翁牧贲孙牟郁颜闵莫庞樊蔺嵇邱向"
    "楼缪龚温褚柯宋徐虞韶郜宗凌郦霍"
    "宣狄叶卜元单邓白慕巫廖沙武仲柳"
    "唐叶方连宁祖齐阮童浑秋尤于章支"
    "朱诸顾房董余侯宫伍杨赵乔佟萧占"
    "干雍糜全葛苻权祝皮庾曲赖瞿牛资";

// Any of the first followed by any of the second makes a given name.
constexpr char firstCharacters[] =
    "子文思雨晓志嘉俊梓若佳一天宇明"
    "静雅书安欣建国春秋海云清心诗亦"
    "景修博宏浩启泽振美慧婉可语乐立";
constexpr char secondCharacters[] =
    "涵轩然怡桐萱琪瑶琳彤妍悦宁远航辰阳杰豪睿哲翔鹏"
    "飞峰岩林森松柏竹兰梅菊荷莲蓉芳芬华英敏颖洁莹晶"
    "雪霞虹月星晨曦光辉平康和祥瑞福德仁义信诚勇毅恒";
// clang-format on

/// The one name with a character that GB2312 lacks.
constexpr char rareName[] = "子喆";

constexpr int firstCount = lengthOf(firstCharacters);
constexpr int secondCount = lengthOf(secondCharacters);
constexpr int pairCount = firstCount * secondCount;
constexpr int singleCount = 106;
constexpr int favouriteSlots = 32;

static_assert(lengthOf(surnameCharacters) == NameRegister::surnameCount);

/// Appends one character of a table to the text in a cleared slot.
void append(char* slot, const char* table, int index)
{
    std::memcpy(slot + std::strlen(slot), table + index * characterSize, characterSize);
}

void writeSingle(char* slot, int index)
{
    if (index < secondCount)
        append(slot, secondCharacters, index);
    else
        append(slot, firstCharacters, index - secondCount);
}

void writePair(char* slot, int index)
{
    append(slot, firstCharacters, index % firstCount);
    append(slot, secondCharacters, index / firstCount);
}

} // namespace

void NameRegister::fillSurnames()
{
    for (int slot = 0; slot < surnameCount; ++slot)
        append(surnames[slot], surnameCharacters, slot);
}

void NameRegister::fillGivenNames()
{
    // A name is drawn as often as it has slots, so the common ones get more than one.
    int slot = 0;
    for (int index = 0; index < 2 * singleCount; ++index)
        writeSingle(givenNames[slot++], index % singleCount);
    for (int index = 0; index < pairCount; ++index)
        writePair(givenNames[slot++], index);
    std::strcpy(givenNames[slot++], rareName);

    for (int count = 1; count < favouriteSlots; ++count)
        writePair(givenNames[slot++], 0);
    for (int index = 1; slot < givenNameCount; ++index)
        writePair(givenNames[slot++], index);
}
