/*
 * Builds a small non-modal dialog whose labels sit in a column over a painted logo. The
 * constructor makes the labels through MakeLabel, lays them out above the button and then freezes
 * the size. On each repaint the logo is drawn across the whole dialog first, and Qt paints the
 * child widgets on top of it.
 */
#include "app/help/about_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/about_logo.h"
#include "library/version.h"

namespace zarvell {
namespace {

QLabel* MakeLabel(const char* name, const QString& text, double pixelHeight, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPixelSize(static_cast<int>(pixelHeight));
    label->setFont(font);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      productLabel_(MakeLabel("Label1", QStringLiteral("Zarvell"), 32, this)),
      makerLabel_(MakeLabel("Label2", QStringLiteral("by Marrowfield"), 16, this)),
      versionLabel_(MakeLabel("Label3", QString::fromLatin1(AboutVersionLine), 16, this)),
      licenceLabel_(MakeLabel("LicenceLabel", QStringLiteral("Free software under the MIT licence"), 11, this)),
      exitButton_(new QPushButton(QStringLiteral("Exit"), this))
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("About..."));
    setModal(false);
    exitButton_->setObjectName(QStringLiteral("btnExit"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 12);
    layout->addWidget(productLabel_);
    layout->addWidget(makerLabel_);
    layout->addWidget(versionLabel_);
    layout->addWidget(licenceLabel_);
    // The stretch takes any spare height, which keeps the button at the bottom edge.
    layout->addStretch();
    layout->addWidget(exitButton_, 0, Qt::AlignHCenter);
    // Comes after the layout is filled, since the hint is computed from it. Each dimension is
    // raised separately: a hint of 240 × 190 gives 259 × 190.
    setFixedSize(sizeHint().expandedTo(QSize(259, 169)));

    // Hiding keeps the object and its position for the next showing.
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawAboutLogo(painter, rect());
}

}  // namespace zarvell
