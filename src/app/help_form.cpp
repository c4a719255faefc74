/*
 * Builds a fixed-size, non-modal dialog with three labels and a button over a painted logo. The
 * constructor creates the children, stacks them in a layout, fixes the size and connects the
 * button to btnExitClick. Painting covers the dialog with the logo, and the child widgets are then
 * drawn over it.
 */
#include "app/help_form.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/about_logo.h"
#include "library/version.h"

namespace zarvell {
namespace {

QLabel* MakeLabel(const char* name, const QString& text, double pixelHeight, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    // Qt takes whole pixels here, so a fractional height is cut down, not rounded.
    font.setPixelSize(static_cast<int>(pixelHeight));
    label->setFont(font);
    return label;
}

}  // namespace

THelpForm::THelpForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(MakeLabel("Label1", QStringLiteral("Zarvell"), 32, this)),
      Label2(MakeLabel("Label2", QStringLiteral("by Marrowfield"), 16, this)),
      Label3(MakeLabel("Label3", QString::fromLatin1(AboutVersionLine), 16, this)),
      btnExit(new QPushButton(QStringLiteral("Exit"), this))
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("About..."));
    setModal(false);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 12);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addStretch();
    layout->addWidget(btnExit, 0, Qt::AlignHCenter);
    // The layout must be complete by now, as the hint depends on it. The window never gets smaller
    // than 259 × 169, but longer label text can make it larger.
    setFixedSize(sizeHint().expandedTo(QSize(259, 169)));

    connect(btnExit, &QPushButton::clicked, this, &THelpForm::btnExitClick);
}

void THelpForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawAboutLogo(painter, rect());
}

void THelpForm::btnExitClick()
{
    // Only hides the dialog, so the same object can be shown again.
    hide();
}

}  // namespace zarvell
