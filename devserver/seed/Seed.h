// The people and courses that a new state folder starts with. Tests refer to them by these names.
#pragma once

namespace devserver::seed {

inline constexpr int niId = 1;
inline constexpr char schoolAddress[] = "qinghe.school.example";
inline constexpr char password[] = "123456";
inline constexpr const char* sensitiveWords[] = {"赌博", "代考", "badword"};

struct User {
    int uiId;
    const char* username;
    const char* phone;
    const char* nickName;
    const char* headimg;
    int role = 1;
};

// clang-format off
inline constexpr User teacher      {101, "teacher",  "13800000001", "林晓梅", "/image/head-1.png"};
inline constexpr User student1     {102, "student1", "13800000002", "陈一诺", "/image/head-2.png"};
inline constexpr User student2     {103, "student2", "13800000003", "王子涵", "/image/head-3.png"};
inline constexpr User student3     {104, "student3", "13800000004", "赵思远", "/image/head-4.png"};
inline constexpr User student4     {105, "student4", "13800000005", "刘雨桐", "/image/head-5.png"};
/// An account handed out by the school: its name and password are fixed.
inline constexpr User issuedUser   {106, "student5", "13800000006", "孙浩然", "/image/head-6.png", 3};
inline constexpr User otherTeacher {107, "teacher2", "13800000007", "周建国", "/image/head-7.png"};
// clang-format on

inline constexpr User students[] = {student1, student2, student3, student4, issuedUser};
inline constexpr User users[] = {teacher, student1, student2, student3, student4, issuedUser, otherTeacher};

struct Course {
    int ciId;
    const char* ciNumber;
    const char* ciName;
    const char* ciCoverImg;
    int tiId;
    const char* tiPassword;
    const char* ciPassword;
    int firstDay; ///< in days from the seeding
    int lastDay;
    bool isOver = false;
};

// `teacher` gives these, and all `students` attend them. They are listed in this order.
// clang-format off
/// In progress, without a pass code for students.
inline constexpr Course openCourse    {1007, "A1007", "趣味数学：图形与几何", "/image/cover-maths.png",   101, "1111", "",     -7, 90};
/// In progress; no student has given its pass code yet.
inline constexpr Course lockedCourse  {1006, "A1006", "少儿英语口语训练营",   "/image/cover-english.png", 101, "1111", "2222", -3, 60};
inline constexpr Course comingCourse  {1005, "A1005", "仰望星空：天文入门",   "/image/cover-space.png",   101, "1111", "",     14, 75};
inline constexpr Course endedCourse   {1004, "A1004", "古诗词里的山水",       "/image/cover-poetry.png",  101, "1111", "",    -30, 30, true};
inline constexpr Course expiredCourse {1003, "A1003", "零基础钢琴十二讲",     "/image/cover-music.png",   101, "1111", "",    -90, -10};
inline constexpr Course labCourse     {1002, "A1002", "厨房里的化学实验",     "/image/cover-science.png", 101, "1111", "",    -14, 45};
/// Given by `otherTeacher` and attended by nobody: only a search finds it.
inline constexpr Course foreignCourse {1001, "B1001", "编程思维启蒙",         "/image/cover-coding.png",  107, "3333", "4444", -5, 120};
// clang-format on

inline constexpr Course courses[] = {openCourse,    lockedCourse, comingCourse, endedCourse,
                                     expiredCourse, labCourse,    foreignCourse};

} // namespace devserver::seed
