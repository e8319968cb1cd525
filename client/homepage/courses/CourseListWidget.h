// The user's courses, or those that a search found, as cards: four a page, with a pager.
#pragma once

#include "homepage/courses/CourseItem.h"
#include "homepage/courses/CourseListForm.h"

#include <QVector>
#include <QWidget>

class CourseListWidget : public QWidget
{
    Q_OBJECT

public:
    /// Asks for the first page of the user's courses. Nothing is shown until it arrives.
    explicit CourseListWidget(QWidget* parent = nullptr);

    /// The first page of the user's courses.
    void refreshCourseList();
    /// The first page of a search.
    void searchCourseList(const QString& text);
    void slot_SelfLogin();

signals:
    void signal_edit_course_info(const CourseItem& courseInfo);
    /// After every page that arrived.
    void signal_show_empty_course_list(int pageCount);
    void signal_SelfLogin();
    void Signal_ShowMask(bool bState);

private:
    using ReplySlot = void (CourseListWidget::*)(const QJsonObject&);

    void on_pushButtonFirstPage_clicked() { turnTo(1); }
    void on_pushButtonPrevPage_clicked() { turnTo(currentPage - 1); }
    void on_pushButton_NextPage_clicked() { turnTo(currentPage + 1); }
    void on_pushButton_LastPage_clicked() { turnTo(totalPages); }
    void slot_pushButtonPageNumber_clicked(int index);
    void turnTo(int page);
    void loadPage(int page);

    void queryMyCourseList();
    void querySearchPage();
    void requestPage(const QString& method, QJsonObject params, ReplySlot slot);
    void slot_query_my_course_list_reply_finished(const QJsonObject& obj);
    void slot_search_course_list_reply_finished(const QJsonObject& obj);
    bool showPage(const QJsonObject& reply);
    void fillCourseList();
    void updatePager();

    CourseListForm ui;
    QVector<CourseItem> courseItems;
    int currentPage = 1; ///< The page shown or asked for.
    int totalPages = 0;
    bool searchMode = false;
    QString searchText;
    int latestRequest = 0; ///< Only its reply is shown: an earlier one may arrive later.
};
