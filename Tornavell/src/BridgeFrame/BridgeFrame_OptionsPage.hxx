#ifndef _BridgeFrame_OptionsPage_HeaderFile
#define _BridgeFrame_OptionsPage_HeaderFile

#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace velto {

//! A new component, without parent, of the options page a plug-in keeps in
//! its resources (for example "qrc:/qml/desktop/options/X_ImporterOptions.qml");
//! the caller owns it. Null without an engine.
inline QQmlComponent* BridgeFrame_OptionsPage (QQmlEngine* theEngine, const char* theUrl)
{
    if (!theEngine) {
        return nullptr;
    }
    return new QQmlComponent (theEngine, QUrl (QString::fromLatin1 (theUrl), QUrl::TolerantMode));
}

} // namespace velto

#endif
