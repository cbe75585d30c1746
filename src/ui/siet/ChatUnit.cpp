#include "ui/siet/ChatUnit.h"

#include "net/SietUnit.h"
#include "ui/MainUnit.h"
#include "ui/PomocHracovi.h"
#include "widgets/TImage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTime>
#include <QTimer>

TChatForm* ChatForm = nullptr;
bool NeodosielatPisem = false;
bool VymazSpravu = false;

namespace {
constexpr int NAVRH_SIRKA = 290;
constexpr int NAVRH_VYSKA = 399;

// A character is a code point: a surrogate pair counts once and is never split.
bool Par(const QString& Text, qsizetype i) {
    return i > 0 && i < Text.size() && Text[i].isLowSurrogate() && Text[i - 1].isHighSurrogate();
}

// The index just after Znakov characters counted forward from Od, or the text's end.
qsizetype Dopredu(const QString& Text, qsizetype Od, qsizetype Znakov) {
    for (; Znakov > 0 && Od < Text.size(); --Znakov) Od += Par(Text, Od + 1) ? 2 : 1;
    return Od;
}

// The index Znakov characters before Od, or -1 when fewer stand before it.
qsizetype Dozadu(const QString& Text, qsizetype Od, qsizetype Znakov) {
    for (; Znakov > 0; --Znakov) {
        if (Od == 0) return -1;
        Od -= Par(Text, Od - 1) ? 2 : 1;
    }
    return Od;
}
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
    // The peer's line with the chat window closed: a mark on the "Chat" button, whose pictures stay
    // as they are, until the window is opened.
    if (!Autor.empty() && !ChatForm->isVisible() && MainForm && MainForm->ImageChat) {
        TImage::TZnacka z;
        const QRect tlacidlo = MainForm->ImageChat->rect();
        z.Oblast = QRect(tlacidlo.right() - 11, 1, 11, 11);
        z.Farba = Qt::white;
        z.Hrubka = 1;
        z.Vypln = QColor(220, 30, 30);
        z.Elipsa = true;
        MainForm->ImageChat->NastavZnacku(ZNACKA_NOVA_SPRAVA, z);
    }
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
    if (MainForm->ImageChat) MainForm->ImageChat->NastavZnacku(ZNACKA_NOVA_SPRAVA, std::nullopt);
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

void TChatForm::OrezSpravu() {
    const QString text = MemoSprava->toPlainText();
    const qsizetype nadbytok = text.toUcs4().size() - MAX_DLZKA_SPRAVY;
    if (nadbytok <= 0) return;
    // As an input with a maximum length does it: what was just put in, which ends at the caret, is
    // cut; text set by the program, with the caret elsewhere, loses its end.
    QTextCursor kurzor = MemoSprava->textCursor();
    qsizetype koniec = kurzor.position();
    qsizetype zaciatok = Dozadu(text, koniec, nadbytok);
    if (zaciatok < 0) {
        zaciatok = Dopredu(text, 0, MAX_DLZKA_SPRAVY);
        koniec = text.size();
    }
    kurzor.setPosition(static_cast<int>(zaciatok));
    kurzor.setPosition(static_cast<int>(koniec), QTextCursor::KeepAnchor);
    Orezavam = true;
    kurzor.removeSelectedText();
    Orezavam = false;
    MemoSprava->setTextCursor(kurzor);
}

void TChatForm::MemoSpravaChange() {
    if (Orezavam) return;
    // The input takes no more characters; cutting what overflowed is part of this change.
    OrezSpravu();
    // The editor reports some edits more than once; only a different text is a change.
    const QString text = MemoSprava->toPlainText();
    if (text == PoslednyText) return;
    PoslednyText = text;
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
