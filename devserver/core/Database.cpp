#include "devserver/core/Database.h"

#include <QDebug>

#include <sqlite3.h>

#include <memory>

namespace devserver {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(statement, index);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QJsonValue:
        return bind(statement, index, value.toJsonValue().toVariant());
    default:
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
}

QJsonValue column(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        return QJsonValue::Null;
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, index));
    }
}

QJsonObject currentRow(sqlite3_stmt* statement)
{
    QJsonObject row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        row.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), column(statement, i));
    return row;
}

} // namespace

Database::~Database()
{
    sqlite3_close(m_handle);
}

bool Database::open(const QString& path)
{
    const Lock lock(m_mutex);
    if (sqlite3_open(path.toUtf8().constData(), &m_handle) != SQLITE_OK)
        return false;
    // Development data are not worth waiting for the disk.
    script("PRAGMA synchronous = OFF; CREATE TABLE IF NOT EXISTS setUpSteps (name TEXT PRIMARY KEY)");
    return m_failures == 0;
}

QJsonArray Database::rows(const QString& sql, const QVariantList& values)
{
    const Lock lock(m_mutex);
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &prepared, nullptr);
    const Statement statement(prepared, &sqlite3_finalize);
    for (int i = 0; i < values.size() && status == SQLITE_OK; ++i)
        status = bind(prepared, i + 1, values[i]);

    QJsonArray result;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
            result.append(currentRow(prepared));
    }
    if (status != SQLITE_DONE)
        noteFailure(sql);
    return result;
}

QJsonObject Database::row(const QString& sql, const QVariantList& values)
{
    return rows(sql, values).at(0).toObject();
}

QJsonValue Database::value(const QString& sql, const QVariantList& values)
{
    const QJsonObject first = row(sql, values);
    return first.isEmpty() ? QJsonValue() : first.constBegin().value();
}

QJsonObject Database::page(const QString& sql, const QVariantList& values, int page, int pageSize)
{
    const Lock lock(m_mutex);
    const qint64 size = qMax(1, pageSize);
    const qint64 skipped = (qMax(1, page) - 1) * size;
    const int total = value("SELECT count(*) FROM (" + sql + ")", values).toInt();
    return {{"rows", rows(sql + " LIMIT ? OFFSET ?", values + QVariantList{size, skipped})},
            {"total", total},
            {"totalPages", (total + size - 1) / size}};
}

int Database::run(const QString& sql, const QVariantList& values)
{
    const Lock lock(m_mutex);
    const int failuresBefore = m_failures;
    rows(sql, values);
    return m_failures == failuresBefore ? sqlite3_changes(m_handle) : 0;
}

int Database::insert(const QString& sql, const QVariantList& values)
{
    const Lock lock(m_mutex);
    return run(sql, values) > 0 ? int(sqlite3_last_insert_rowid(m_handle)) : 0;
}

void Database::script(const char* sql)
{
    const Lock lock(m_mutex);
    if (sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        noteFailure(sql);
}

bool Database::transaction(const std::function<void()>& work)
{
    const Lock lock(m_mutex);
    const int failuresBefore = m_failures;
    script("SAVEPOINT work");
    work();
    if (m_failures != failuresBefore)
        script("ROLLBACK TO work");
    script("RELEASE work");
    return m_failures == failuresBefore;
}

void Database::setUpOnce(const QString& name, const std::function<void()>& work)
{
    transaction([&] {
        if (run("INSERT OR IGNORE INTO setUpSteps VALUES (?)", {name}) > 0)
            work();
    });
}

void Database::noteFailure(const QString& sql)
{
    ++m_failures;
    qWarning().noquote() << "devserver:" << sqlite3_errmsg(m_handle) << "in" << sql.simplified();
}

} // namespace devserver
