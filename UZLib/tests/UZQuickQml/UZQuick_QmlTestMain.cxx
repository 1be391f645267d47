// Runs the tst_*.qml files of this folder with Qt Quick Test, with the
// action types registered as the desktop registers them.

#include <UZQuick_Action.hxx>
#include <UZQuick_ActionSwitcher.hxx>

#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

class UZQuickQmlSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable (QQmlEngine*)
    {
        qmlRegisterType<velto::internal::UZQuick_Action> ("UZQuickLib.Internal", 1, 2, "UZQuick_Action");
        qmlRegisterType<velto::internal::UZQuick_ActionSwitcher> ("UZQuickLib.Internal", 1, 2, "UZQuick_ActionSwitcher");
    }
};

QUICK_TEST_MAIN_WITH_SETUP (UZQuickQml, UZQuickQmlSetup)

#include "UZQuick_QmlTestMain.moc"
