/*
 * Shows the user's own courses or the results of a search, one page at a time. Both lists take the
 * same path: loadPage() records the page, a query sends it, and showPage() turns the reply into
 * cards and updates the pager. The search flag decides which query runs, so turning pages stays
 * within the current list. Requests are numbered, and only the reply to the newest one is used,
 * since replies may arrive after the user has moved on.
 */
#include "homepage/courses/CourseListWidget.h"

#include "chat/ChatClient.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "homepage/HomepageDialog.h"
#include "homepage/courses/CourseListWidgetItem.h"
#include "homepage/courses/PageGroup.h"

#include <QButtonGroup>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int coursesPerPage = 4;

} // namespace

CourseListWidget::CourseListWidget(QWidget* parent) : QWidget(parent), ui(this)
{
    using Self = CourseListWidget;
    connect(ui.pushButtonFirstPage, &QPushButton::clicked, this, &Self::on_pushButtonFirstPage_clicked);
    connect(ui.pushButtonPrevPage, &QPushButton::clicked, this, &Self::on_pushButtonPrevPage_clicked);
    connect(ui.pushButton_NextPage, &QPushButton::clicked, this, &Self::on_pushButton_NextPage_clicked);
    connect(ui.pushButton_LastPage, &QPushButton::clicked, this, &Self::on_pushButton_LastPage_clicked);
    // idClicked comes from clicks, not from setChecked(), so updatePager() can check a button
    // without loading the page again.
    connect(ui.pageButtonGroup, &QButtonGroup::idClicked, this, &Self::slot_pushButtonPageNumber_clicked);
    refreshCourseList();
}

void CourseListWidget::refreshCourseList()
{
    searchMode = false;
    loadPage(1);
}

void CourseListWidget::searchCourseList(const QString& text)
{
    searchMode = true;
    searchText = text;
    loadPage(1);
}

void CourseListWidget::slot_SelfLogin()
{
    // A page that is still on its way must not open chat rooms for the user who was logged out.
    ++latestRequest;
    emit signal_SelfLogin();
}

void CourseListWidget::slot_pushButtonPageNumber_clicked(int index)
{
    // The ids restart at 0 in each group, so the page is read from the text: when the group starts
    // at 11, id 2 reads "13". Clicking the current page loads it again, unlike turnTo().
    loadPage(ui.pageButtonGroup->button(index)->text().toInt());
}

void CourseListWidget::turnTo(int page)
{
    // Before the first good reply, or with an empty list, there is no page to turn to.
    if (page != currentPage && page >= 1 && page <= totalPages)
        loadPage(page);
}

void CourseListWidget::loadPage(int page)
{
    // Must be set before the query, which takes the page number from here.
    currentPage = page;
    if (searchMode)
        querySearchPage();
    else
        queryMyCourseList();
}

void CourseListWidget::queryMyCourseList()
{
    requestPage("queryMyCourseList", {{"cjuType", "1,3,4,6"}, {"ciType", "1,2"}},
                &CourseListWidget::slot_query_my_course_list_reply_finished);
}

void CourseListWidget::querySearchPage()
{
    requestPage("searchCourseList", {{"searchName", searchText}, {"ciStatus", "1"}},
                &CourseListWidget::slot_search_course_list_reply_finished);
}

// Takes the parameters by value and adds what both queries share. The method and the slot are all
// that differ in handling a reply.
void CourseListWidget::requestPage(const QString& method, QJsonObject params, ReplySlot slot)
{
    params["uiId"] = session().uiId;
    params["page"] = currentPage;
    params["rows"] = coursesPerPage;
    // The lambda keeps this number. If request 7 is still out when 8 is sent, the reply to 7 no
    // longer matches and is dropped.
    const int request = ++latestRequest;
    callService(Service::Rms, "course", method, params, this,
                [this, request, slot](const QJsonObject& reply) {
                    if (request == latestRequest)
                        (this->*slot)(reply);
                });
}

void CourseListWidget::slot_query_my_course_list_reply_finished(const QJsonObject& obj)
{
    if (!showPage(obj))
        return;
    // Only the user's own courses open chat rooms; search results do not. The course id is also
    // the id of the room.
    for (const CourseItem& course : qAsConst(courseItems))
        ChatClient::getInstance()->addSession(course.ciId);
}

void CourseListWidget::slot_search_course_list_reply_finished(const QJsonObject& obj)
{
    showPage(obj);
}

/// False, and the cards stay, when the reply is a failure.
bool CourseListWidget::showPage(const QJsonObject& reply)
{
    if (const auto error = replyError(reply)) {
        toastOnHomepage(*error);
        return false;
    }

    const QJsonObject body = replyBody(reply);
    // Keeps a negative count out of the pager; a missing one reads as 0.
    totalPages = qMax(0, body["totalPages"].toInt());
    courseItems.clear();
    for (const QJsonValue& row : body["rows"].toArray())
        courseItems.append(CourseItem::fromRow(row.toObject()));
    fillCourseList();
    updatePager();
    return true;
}

void CourseListWidget::fillCourseList()
{
    using Card = CourseListWidgetItem;
    // The old cards go with their rows, so no pointer to a card may be kept across a reload.
    ui.listCourse->clear();
    for (const CourseItem& course : qAsConst(courseItems)) {
        auto* card = new Card;
        connect(this, &CourseListWidget::signal_SelfLogin, card, &Card::slot_SelfLogin);
        connect(card, &Card::Signal_ShowMask, this, &CourseListWidget::Signal_ShowMask);
        connect(card, &Card::signal_refresh_course_list, this, &CourseListWidget::refreshCourseList);
        connect(card, &Card::signal_edit_course_info, this, &CourseListWidget::signal_edit_course_info);
        card->setCourseItem(course, searchMode);

        // Giving the list to the constructor adds the row at once, which setItemWidget() relies
        // on.
        auto* row = new QListWidgetItem(ui.listCourse);
        // The row has no text of its own to give it a height, so it takes the card's size.
        row->setSizeHint(card->size());
        ui.listCourse->setItemWidget(row, card);
    }
}

void CourseListWidget::updatePager()
{
    const PageGroup group = PageGroup::around(currentPage, totalPages);
    for (int id = 0; id < PageGroup::size; ++id) {
        QAbstractButton* button = ui.pageButtonGroup->button(id);
        // Buttons past the end of the group get a number too before they are hidden. Near the int
        // limit that sum would overflow, hence 64 bits.
        button->setText(QString::number(qint64(group.firstPage) + id));
        button->setVisible(id < group.count);
    }
    // With a group starting at 11 and page 13 current, this checks id 2.
    ui.pageButtonGroup->button(currentPage - group.firstPage)->setChecked(true);
    ui.labelPageCount->setNum(totalPages);

    // No pages hide both list and pager, one page shows the list alone, two or more show both. The
    // signal below is sent in every case, with the number of pages.
    ui.listCourse->setVisible(totalPages > 0);
    ui.widgetPageNumber->setVisible(totalPages > 1);
    emit signal_show_empty_course_list(totalPages);
}
