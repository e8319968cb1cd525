// What the course editor holds when the teacher confirms, whether it may be saved, and as what.
#pragma once

#include <QDateTime>
#include <QJsonObject>

#include <optional>

/// A kind of classroom that an organisation offers.
struct ClassroomType {
    enum Code { Unknown = -1, SmallClass = 1, LargeClass = 4, OneToOne = 6 };

    int code = Unknown;
    int maxPlayers = -1; ///< Only a small class has one.

    /// Reads "nsOrderType" and "nsMaxPlayers", or a course's "sccType" and "maxPlayers".
    static ClassroomType of(int code, int maxPlayers);
    /// Empty for a code that the client does not know.
    QString label() const;

    bool operator==(const ClassroomType& other) const
    {
        return code == other.code && maxPlayers == other.maxPlayers;
    }
};

struct DraftFault {
    enum class Field { None, TeacherCode, StudentCode };

    QString text;
    Field fieldToFocus = Field::None;
};

struct CourseDraft {
    std::optional<int> ciId; ///< Of the course being edited; none for a new one.
    int tiId = 0;
    int niId = 0;
    QString name;
    QString number;
    QString teacherCode;
    bool hasStudentCode = false;
    QString studentCode;
    QDateTime begin;
    QDateTime end;
    std::optional<double> coursePrice; ///< None while its field is empty.
    std::optional<double> livePrice;
    std::optional<ClassroomType> classroom;

    /// The first thing that the teacher has to put right.
    std::optional<DraftFault> firstFault() const;
    /// The parameters of course.saveOrUpdate.
    QJsonObject saveParams(const QString& coverPath) const;
};
