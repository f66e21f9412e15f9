#include "ui/parts/AlignmentPart.h"

#include "ui_AlignmentPart.h"

#include "app/Session.h"

#include "calc/TypedNumber.h"
#include "calc/report/AlignmentWording.h"

#include <QStringList>
#include <QTableWidgetItem>

namespace {

constexpr int RotationColumn = 0;
constexpr int FrequencyColumn = 1;
constexpr const char *NotANumber = "Точка %1: %2 не читается как число: ";
constexpr const char *RotationName = "поворот";
constexpr const char *FrequencyName = "частота";

QString Text(const char *text) { return QString::fromUtf8(text); }

QString CellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

bool Blank(const QTableWidget *table, int row)
{
    return CellText(table, row, RotationColumn).isEmpty() && CellText(table, row, FrequencyColumn).isEmpty();
}

// Either decimal mark, whatever the regional settings.
std::optional<double> Number(const QString &text) { return calc::TypedNumber(text.trimmed().toStdString()); }

} // namespace

AlignmentPart::AlignmentPart(QWidget *parent) : QGroupBox(parent), ui(std::make_unique<Ui::AlignmentPart>())
{
    ui->setupUi(this);
    connect(this, &QGroupBox::toggled, this, &AlignmentPart::Changed);
    connect(ui->AlignmentTablePoints, &QTableWidget::itemChanged, this, &AlignmentPart::Changed);
    connect(ui->AlignmentButtonAdd, &QPushButton::clicked, this, &AlignmentPart::AlignmentButtonAddClick);
    connect(ui->AlignmentButtonRemove, &QPushButton::clicked, this, &AlignmentPart::AlignmentButtonRemoveClick);
}

AlignmentPart::~AlignmentPart() = default;

std::optional<std::vector<calc::MeasuredPoint>> AlignmentPart::Inputs()
{
    if (!isChecked())
        return std::nullopt;
    const QTableWidget *table = ui->AlignmentTablePoints;
    int rows = table->rowCount();
    while (rows > 0 && Blank(table, rows - 1))
        --rows;
    std::vector<calc::MeasuredPoint> points;
    for (int row = 0; row < rows; ++row) {
        const QString rotation = CellText(table, row, RotationColumn);
        const QString frequency = CellText(table, row, FrequencyColumn);
        const std::optional<double> percent = Number(rotation);
        const std::optional<double> kHz = Number(frequency);
        if (!percent || !kHz) {
            const bool rotationBad = !percent;
            ShowText(Text(NotANumber).arg(row + 1).arg(Text(rotationBad ? RotationName : FrequencyName))
                     + QStringLiteral("«") + (rotationBad ? rotation : frequency) + QStringLiteral("»"));
            return std::nullopt;
        }
        points.push_back({*percent, *kHz});
    }
    return points;
}

void AlignmentPart::Show(const calc::Alignment &alignment)
{
    QStringList lines;
    for (const std::string &line : calc::AlignmentLines(alignment, ProgramDecimalSeparator()))
        lines << QString::fromStdString(line);
    ShowText(lines.join(QLatin1Char('\n')));
}

void AlignmentPart::Show(const QString &failure) { ShowText(failure); }

void AlignmentPart::ShowText(const QString &text)
{
    ui->AlignmentLabelResult->setText(text);
    ui->AlignmentLabelResult->setAccessibleDescription(text);
}

// A new row at the end, its rotation cell open for typing.
void AlignmentPart::AlignmentButtonAddClick()
{
    QTableWidget *table = ui->AlignmentTablePoints;
    const int row = table->rowCount();
    {
        const QSignalBlocker quiet(table);
        table->insertRow(row);
        table->setItem(row, RotationColumn, new QTableWidgetItem);
        table->setItem(row, FrequencyColumn, new QTableWidgetItem);
    }
    table->setFocus();
    table->setCurrentCell(row, RotationColumn);
    table->editItem(table->item(row, RotationColumn));
    emit Changed();
}

void AlignmentPart::AlignmentButtonRemoveClick()
{
    QTableWidget *table = ui->AlignmentTablePoints;
    const int row = table->currentRow();
    if (row < 0)
        return;
    table->removeRow(row);
    table->setFocus();
    emit Changed();
}
