#include "homepage/editor/CreateCourseWidget.h"

#include "BuildSettings.h"
#include "foundation/gates/SafePicture.h"
#include "foundation/net/PictureLoader.h"
#include "foundation/net/Service.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/FilePicker.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Window.h"
#include "foundation/widgets/widgetImageCut.h"
#include "homepage/HomepageDialog.h"
#include "homepage/ModalRuns.h"
#include "homepage/editor/CalendarDialog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>

namespace {

const char uploadFailure[] = "网络异常，上传课程海报失败";
const char saveFailure[] = "网络异常，创建课程失败";

std::optional<double> priceIn(const QDoubleSpinBox* box)
{
    return box->cleanText().isEmpty() ? std::nullopt : std::optional(box->value());
}

} // namespace

CreateCourseWidget::CreateCourseWidget(QWidget* parent)
    : QWidget(parent), ui(this), posterLoader(new PictureLoader(this))
{
    using Self = CreateCourseWidget;
    connect(ui.radioStudentCode, &QRadioButton::toggled, this, &Self::setStudentCodeMode);
    connect(ui.radioButtonForMoney, &QRadioButton::toggled, this, &Self::setPaidMode);
    connectClicks(this, {
                            {ui.startDate.button, &Self::on_pushButtonStartDate_clicked},
                            {ui.endDate.button, &Self::on_pushButtonEndDate_clicked},
                            {ui.pbSponsoredLinks, &Self::on_pbSponsoredLinks_clicked},
                            {ui.PButtonUploadPoster, &Self::on_PButtonUploadPoster_clicked},
                            {ui.pushButtonAdd, &Self::on_pushButtonAdd_clicked},
                            {ui.pushButtonDown, &Self::on_pushButtonDown_clicked},
                            {ui.PButtonOk, &Self::on_PButtonOk_clicked},
                            {ui.PButtonCancel, &Self::signal_back_to_course},
                        });

    connect(posterLoader, &PictureLoader::loaded, this, &Self::slot_GetCoverImg);

    resetForm();
}

// Opening the page

void CreateCourseWidget::resetForm()
{
    CourseItem blank;
    blank.ciBeginTime = blank.ciEndTime = QDateTime::currentDateTime().toString(courseTimeFormat);
    open(blank);
}

void CreateCourseWidget::fillForEdit(const CourseItem& course)
{
    editMode = true;
    open(course);
    posterLoader->load(course.ciCoverImg);
}

void CreateCourseWidget::open(const CourseItem& course)
{
    ++opening;
    edited = course;
    posterLoader->cancel();
    showPoster({});

    ui.LEditCName->setText(course.ciName);
    ui.LEditCourseNumber->setText(course.ciNumber);
    ui.LEditTiPassword->setText(course.tiPassword);
    setStudentCodeMode(!course.ciPassword.isEmpty());
    ui.LEditStudentCode->setText(course.ciPassword);

    begin = QDateTime::fromString(course.ciBeginTime, courseTimeFormat);
    end = QDateTime::fromString(course.ciEndTime, courseTimeFormat);
    showDates();

    setPaidMode(course.ciPrice > 0 || course.branchPrice > 0);
    ui.DSBoxCPrice->setValue(course.ciPrice);
    ui.DSBoxAPrice->setValue(course.branchPrice);
    ui.PButtonOk->setEnabled(true);
}

/// Wraps a reply slot so that it is skipped once the page has been opened again.
template <class Slot>
auto CreateCourseWidget::forThisOpening(Slot slot)
{
    return [this, slot, asked = opening](const QJsonObject& reply) {
        if (asked == opening)
            (this->*slot)(reply);
    };
}

void CreateCourseWidget::requestCourseNumber()
{
    callService(Service::Rms, "course", "getCiNumber", {}, this,
                forThisOpening(&CreateCourseWidget::slot_reply_get_ci_number));
}

void CreateCourseWidget::slot_reply_get_ci_number(const QJsonObject& obj)
{
    if (const auto error = replyError(obj, saveFailure))
        return toastOnHomepage(*error);
    ui.LEditCourseNumber->setText(obj["body"]["ciNumber"].toString());
}

void CreateCourseWidget::loadClassroomTypes(bool editing)
{
    reselectClassroom = editing;
    classroomTypes.clear();
    ui.cb_ClassroomType->clear();
    ui.stackedWidget->setCurrentWidget(ui.cb_ClassroomType);
    callService(Service::Mbs, "platform", "queryByNiId", {{"niId", session().niId}}, this,
                forThisOpening(&CreateCourseWidget::slot_reply_network_info));
}

void CreateCourseWidget::slot_reply_network_info(const QJsonObject& obj)
{
    if (const auto error = replyError(obj, "网络异常，获取教室信息失败"))
        return toastOnHomepage(*error);

    const QJsonArray offers = obj["body"].toArray();
    if (offers.isEmpty())
        showFixedClassroom("无教室");
    for (const QJsonValue& offer : offers) {
        const auto type = ClassroomType::of(offer["nsOrderType"].toInt(), offer["nsMaxPlayers"].toInt());
        if (type.code == ClassroomType::LargeClass) {
            showFixedClassroom(type.label());
        } else if (!type.label().isEmpty()) {
            classroomTypes.append(type);
            ui.cb_ClassroomType->addItem(type.label());
        }
    }

    const int former = classroomTypes.indexOf(ClassroomType::of(edited.sccType, edited.maxPlayers));
    if (reselectClassroom && former >= 0)
        ui.cb_ClassroomType->setCurrentIndex(former);
}

void CreateCourseWidget::showFixedClassroom(const QString& text)
{
    ui.le_ClassroomType->setText(text);
    ui.stackedWidget->setCurrentWidget(ui.le_ClassroomType);
}

std::optional<ClassroomType> CreateCourseWidget::selectedClassroom() const
{
    const int index = ui.cb_ClassroomType->currentIndex();
    return index < 0 ? std::nullopt : std::optional(classroomTypes.value(index));
}

// Fields

void CreateCourseWidget::setStudentCodeMode(bool hasCode)
{
    (hasCode ? ui.radioStudentCode : ui.radioStudentNoCode)->setChecked(true);
    ui.LEditStudentCode->setVisible(hasCode);
    if (!hasCode)
        ui.LEditStudentCode->clear();
}

void CreateCourseWidget::setPaidMode(bool paid)
{
    (paid ? ui.radioButtonForMoney : ui.radioButtonForFree)->setChecked(true);
    for (QWidget* widget : qAsConst(ui.paidModeWidgets))
        widget->setVisible(paid);
    if (!paid) {
        ui.DSBoxCPrice->setValue(0);
        ui.DSBoxAPrice->setValue(0);
    }
}

void CreateCourseWidget::pickDate(QDateTime& moment, const CreateCourseForm::DateField& field)
{
    CalendarDialog dialog(centerOf(window()));
    dialog.setDateTime(moment);
    connect(this, &CreateCourseWidget::signal_SelfLogin, &dialog, &CalendarDialog::slot_SelfLogin);
    const auto result = runDialogOf(this, dialog);
    if (!result)
        return;

    if (result == QDialog::Accepted)
        moment = QDateTime::fromString(dialog.selectedDateTimeText(), courseTimeFormat);
    showDates();
    field.button->setChecked(false);
}

void CreateCourseWidget::showDates()
{
    ui.startDate.edit->setText(begin.date().toString(Qt::ISODate));
    ui.endDate.edit->setText(end.date().toString(Qt::ISODate));
}

void CreateCourseWidget::on_pbSponsoredLinks_clicked()
{
    const QString url =
        QString("http://%1/tovaManage/?uiId=%2&niId=%3")
            .arg(build::manageHost, QString::number(session().uiId), QString::number(session().niId));
    QDesktopServices::openUrl(QUrl(url));
}

// Poster

void CreateCourseWidget::on_PButtonUploadPoster_clicked()
{
    const QString path = pickPictureToOpen(this);
    if (path.isEmpty())
        return;
    if (isOversizedPicture(path))
        return toastOnHomepage("图片大小超过10M");
    const QSize size = loadPicture(path).size();
    if (size.width() < ui.WidgetPC->width() || size.height() < ui.WidgetPC->height())
        return toastOnHomepage("海报尺寸须大于450*270");

    posterLoader->cancel();
    showPoster(path);
}

void CreateCourseWidget::on_pushButtonAdd_clicked()
{
    ui.WidgetPC->zoom(false);
}

void CreateCourseWidget::on_pushButtonDown_clicked()
{
    ui.WidgetPC->zoom(true);
}

void CreateCourseWidget::slot_GetCoverImg(const QPixmap& pix)
{
    if (!pix.isNull())
        showPoster(PictureLoader::cacheFile(edited.ciCoverImg));
}

/// An empty path shows the default poster.
void CreateCourseWidget::showPoster(const QString& path)
{
    if (path.isEmpty())
        ui.WidgetPC->clearImage();
    else
        ui.WidgetPC->setImage(path);
    ui.labelDefaultPoster->setHidden(ui.WidgetPC->hasImage());
}

// Saving

void CreateCourseWidget::on_PButtonOk_clicked()
{
    const Confirmation confirmation{readDraft(), opening};
    if (const auto fault = confirmation.draft.firstFault()) {
        if (fault->fieldToFocus == DraftFault::Field::TeacherCode)
            ui.LEditTiPassword->setFocus();
        else if (fault->fieldToFocus == DraftFault::Field::StudentCode)
            ui.LEditStudentCode->setFocus();
        return toastOnHomepage(fault->text);
    }

    ui.PButtonOk->setEnabled(false);
    // A cover that only failed to load must not be replaced by the default poster.
    if (!ui.WidgetPC->hasImage() && !edited.ciCoverImg.isEmpty())
        save(confirmation, edited.ciCoverImg);
    else
        uploadPoster(confirmation);
}

CourseDraft CreateCourseWidget::readDraft() const
{
    CourseDraft draft;
    if (editMode)
        draft.ciId = edited.ciId;
    draft.tiId = session().uiId;
    draft.niId = session().niId;
    draft.name = ui.LEditCName->text();
    draft.number = ui.LEditCourseNumber->text();
    draft.teacherCode = ui.LEditTiPassword->text();
    draft.hasStudentCode = ui.radioStudentCode->isChecked();
    draft.studentCode = ui.LEditStudentCode->text();
    draft.begin = begin;
    draft.end = end;
    draft.coursePrice = priceIn(ui.DSBoxCPrice);
    draft.livePrice = priceIn(ui.DSBoxAPrice);
    draft.classroom = selectedClassroom();
    return draft;
}

void CreateCourseWidget::uploadPoster(const Confirmation& confirmation)
{
    QImage poster(ui.WidgetPC->size(), QImage::Format_RGB32);
    poster.fill(Qt::white);
    ui.WidgetPC->render(&poster);

    const QString fileName = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmsszzz") + ".png";
    const QString path = session().appDataDir + "course_poster_temp/" + fileName;
    savePicture(poster, path); // should this fail, so does the upload
    uploadFile(fileName, path, this, [this, path, confirmation](const QJsonObject& reply) {
        QFile::remove(path);
        slot_PButtonOk_reply(reply, confirmation);
    });
}

void CreateCourseWidget::slot_PButtonOk_reply(const QJsonObject& obj, const Confirmation& confirmation)
{
    if (const auto error = replyError(obj, uploadFailure))
        return giveUp(confirmation, *error);
    const QString coverPath = obj["filename"].toString();
    if (coverPath.isEmpty())
        return giveUp(confirmation, uploadFailure);
    save(confirmation, coverPath);
}

void CreateCourseWidget::save(const Confirmation& confirmation, const QString& coverPath)
{
    callService(
        Service::Rms, "course", "saveOrUpdate", confirmation.draft.saveParams(coverPath), this,
        [this, confirmation](const QJsonObject& reply) { slot_PButtonOk_reply_reply(reply, confirmation); });
}

void CreateCourseWidget::slot_PButtonOk_reply_reply(const QJsonObject& obj, const Confirmation& confirmation)
{
    if (const auto error = replyError(obj, saveFailure))
        return giveUp(confirmation, *error);
    // A teacher who is already at work on another course stays there.
    if (confirmation.opening == opening)
        emit signal_AddCourse();
}

void CreateCourseWidget::giveUp(const Confirmation& confirmation, const QString& error)
{
    if (confirmation.opening == opening)
        ui.PButtonOk->setEnabled(true);
    toastOnHomepage(error);
}
