#include "ui/Pristupnost.h"

#include "widgets/TImage.h"

#include <QAccessibleWidget>

namespace pristupnost {
namespace {

class TPristupneTlacidlo : public QAccessibleWidget {
  public:
    explicit TPristupneTlacidlo(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& akcia) override {
        if (akcia == pressAction() && widget()->isVisible()) emit static_cast<TImage*>(widget())->Click();
    }
};

QAccessibleInterface* Tovaren(const QString& trieda, QObject* objekt) {
    if (trieda != QLatin1String("TImage") || !objekt || !objekt->property("tlacidlo").toBool())
        return nullptr;
    return new TPristupneTlacidlo(static_cast<QWidget*>(objekt));
}

} // namespace

void InstalujTlacidla() {
    static bool instalovane = false;
    if (instalovane) return;
    instalovane = true;
    QAccessible::installFactory(Tovaren);
}
} // namespace pristupnost
