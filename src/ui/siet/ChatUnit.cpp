#include "ui/siet/ChatUnit.h"

#include "net/SietUnit.h"
#include "ui/MainUnit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTime>
#include <QTimer>

TChatForm* ChatForm = nullptr;
bool NeodosielatPisem = false;
bool VymazSpravu = false;

namespace {
constexpr int NAVRH_SIRKA = 290;
constexpr int NAVRH_VYSKA = 399;
} // namespace

std::string CasSpravy() {
    // The system's long time format without its time-zone name, which a chat line does not need.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")))
        .replace(QStringLiteral("  "), QStringLiteral(" "));
    QString cas = QLocale::system().toString(QTime::currentTime(), format.trimmed());
    if (cas.indexOf(QLatin1Char(':')) == 1) cas.prepend(QLatin1Char('0'));
    return cas.toStdString();
}

void PridajSpravu(const std::string& Sprava, const std::string& Autor) {
    const std::string autor = Autor.empty() ? std::string() : " <" + Autor + ">";
    ChatForm->MemoHistoria->appendPlainText(
        QString::fromStdString("[" + CasSpravy() + "]" + autor + ": " + Sprava));
    ChatForm->MemoHistoria->repaint();
}

void VymazSpravy() {
    ChatForm->MemoHistoria->clear();
    ChatForm->VyprazdniSpravu();
}

TChatForm::TChatForm(QWidget* rodic) : QWidget(rodic, Qt::Window) {
    setWindowTitle(QStringLiteral("Chat"));
    resize(NAVRH_SIRKA, NAVRH_VYSKA);

    MemoHistoria = new QPlainTextEdit(this);
    MemoHistoria->setReadOnly(true);
    // Lines beyond the limit are dropped from the top; this also turns off the undo history, which
    // would otherwise keep every line ever appended.
    MemoHistoria->setMaximumBlockCount(MAX_RIADKOV_HISTORIE);
    MemoHistoria->setAccessibleName(QString::fromUtf8("História správ"));
    connect(MemoHistoria, &QPlainTextEdit::textChanged, this, &TChatForm::MemoHistoriaChange);

    MemoSprava = new QPlainTextEdit(this);
    MemoSprava->setAccessibleName(QString::fromUtf8("Správa"));
    MemoSprava->setTabChangesFocus(true);
    MemoSprava->installEventFilter(this);
    connect(MemoSprava, &QPlainTextEdit::textChanged, this, &TChatForm::MemoSpravaChange);

    LabelPise = new QLabel(QString::fromUtf8("Nick píše..."), this);
    LabelPise->hide();

    ButtonOdoslat = new QPushButton(QString::fromUtf8("Odoslať"), this);
    connect(ButtonOdoslat, &QPushButton::clicked, this, &TChatForm::ButtonOdoslatClick);
    ButtonZatvorit = new QPushButton(QString::fromUtf8("Zatvoriť"), this);
    connect(ButtonZatvorit, &QPushButton::clicked, this, &TChatForm::ButtonZatvoritClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TChatForm::Timer1Timer);
}

void TChatForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    // The history grows with the window; the input and the buttons stay at the bottom.
    const int w = width(), h = height();
    MemoHistoria->setGeometry(8, 8, w - 16, h - 128);
    MemoSprava->setGeometry(8, h - 113, w - 15, 54);
    LabelPise->move(8, h - 51);
    LabelPise->adjustSize();
    ButtonOdoslat->setGeometry(8, h - 33, 75, 25);
    ButtonZatvorit->setGeometry(88, h - 33, 75, 25);
}

void TChatForm::showEvent(QShowEvent* udalost) {
    FormShow();
    QWidget::showEvent(udalost);
}

void TChatForm::FormShow() {
    if (!MainForm) return;
    resize(NAVRH_SIRKA, MainForm->height());
    const QScreen* obrazovka = MainForm->screen();
    const int sirkaObrazovky = obrazovka ? obrazovka->geometry().width() : 0;
    if (obrazovka && MainForm->x() + MainForm->width() + 15 + width() > sirkaObrazovky) {
        const QRect plocha = obrazovka->availableGeometry();
        const QRect ram = MainForm->frameGeometry();
        MainForm->move(plocha.center().x() - ram.width() / 2 - width() / 2,
                       plocha.center().y() - ram.height() / 2);
    }
    move(MainForm->x() + MainForm->width() + 15, MainForm->y() - 5);
    MemoSprava->setFocus();
}

void TChatForm::VyprazdniSpravu() {
    if (!MemoSprava->toPlainText().isEmpty()) MemoSprava->clear();
}

void TChatForm::ButtonOdoslatClick() {
    const std::string text = MemoSprava->toPlainText().toStdString();
    if (Pripojenie && !text.empty()) {
        if (Pripojenie->OdosliChat(text)) PridajSpravu(text, Pripojenie->FNickMoj);
    }
    NeodosielatPisem = true;
    VyprazdniSpravu();
}

void TChatForm::ButtonZatvoritClick() {
    close();
}

void TChatForm::MemoHistoriaChange() {
    MemoHistoria->moveCursor(QTextCursor::End);
    MemoHistoria->ensureCursorVisible();
}

void TChatForm::MemoSpravaChange() {
    // The editor reports some edits more than once; only a different text is a change.
    const QString text = MemoSprava->toPlainText();
    if (Orezavam || text == PoslednyText) return;
    PoslednyText = text;
    if (text.size() > MAX_DLZKA_SPRAVY) {
        // The input takes no more characters; cutting it is not a change of the user's.
        Orezavam = true;
        MemoSprava->setPlainText(text.left(MAX_DLZKA_SPRAVY));
        MemoSprava->moveCursor(QTextCursor::End);
        Orezavam = false;
        PoslednyText = MemoSprava->toPlainText();
        return;
    }
    if (VymazSpravu) {
        VyprazdniSpravu();
        VymazSpravu = false;
    } else if (NeodosielatPisem) {
        NeodosielatPisem = false;
    } else if (Pripojenie) {
        Pripojenie->OdosliPisem();
    }
}

void TChatForm::MemoSpravaKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return;
    if (Shift & (Qt::ShiftModifier | Qt::ControlModifier)) return;
    NeodosielatPisem = true;
    ButtonOdoslat->click();
    VymazSpravu = true;
}

bool TChatForm::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == MemoSprava && udalost->type() == QEvent::KeyPress) {
        auto* kluc = static_cast<QKeyEvent*>(udalost);
        MemoSpravaKeyDown(kluc->key(), kluc->modifiers());
        if ((kluc->key() == Qt::Key_Return || kluc->key() == Qt::Key_Enter) &&
            (kluc->modifiers() & Qt::ControlModifier)) {
            // Ctrl+Enter inserts a line break as Shift+Enter does.
            MemoSprava->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TChatForm::Timer1Timer() {
    LabelPise->hide();
    Timer1->stop();
}
