// The server's state in SQLite. Any thread may use it; statements run one at a time.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>

#include <functional>
#include <mutex>

struct sqlite3;

namespace devserver {

/// Values reach a statement only as its "?" parameters. Rows come back as JSON objects keyed by column, and
/// columns are named like the service's keys, so a query's result is usually the reply.
class Database
{
public:
    Database() = default;
    ~Database();
    Q_DISABLE_COPY(Database)

    bool open(const QString& path);

    QJsonArray rows(const QString& sql, const QVariantList& values = {});
    /// The first row; empty when there is none.
    QJsonObject row(const QString& sql, const QVariantList& values = {});
    /// The value of a query with one column; null when there is no row.
    QJsonValue value(const QString& sql, const QVariantList& values = {});
    /// One page of a query, counted from 1, as the service lists things: {"rows", "total", "totalPages"}.
    QJsonObject page(const QString& sql, const QVariantList& values, int page, int pageSize);

    /// Returns the number of rows changed.
    int run(const QString& sql, const QVariantList& values = {});
    /// Returns the id of the new row, 0 on failure.
    int insert(const QString& sql, const QVariantList& values = {});
    /// Several statements without parameters, such as a schema.
    void script(const char* sql);

    /// Runs `work` with the database to itself. False, and nothing is kept, when a statement in it failed.
    bool transaction(const std::function<void()>& work);
    /// Runs `work` (tables and their seed) unless this state has been through it under that name before.
    void setUpOnce(const QString& name, const std::function<void()>& work);

private:
    void noteFailure(const QString& sql);

    std::recursive_mutex m_mutex;
    sqlite3* m_handle = nullptr;
    int m_failures = 0;
};

} // namespace devserver
