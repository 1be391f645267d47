#ifndef _BridgeFrame_OptionsPage_HeaderFile
#define _BridgeFrame_OptionsPage_HeaderFile

#include <TornavellLib_PluginObject.hxx>

#include <QString>
#include <QUrl>

namespace velto {

//! A new component, without parent, of the options page a plug-in keeps in
//! its resources (for example "qrc:/qml/desktop/options/X_ImporterOptions.qml");
//! the caller owns it. Made by the program's page maker, so that the plug-in
//! links no QML library; null without an engine or without a maker.
inline QQmlComponent* BridgeFrame_OptionsPage (QQmlEngine* theEngine, const char* theUrl)
{
    const TornavellLib_PluginObject::PageMaker aMaker = TornavellLib_PluginObject::OptionsPageMaker();
    if (!theEngine || !aMaker) {
        return nullptr;
    }
    return aMaker (theEngine, QUrl (QString::fromLatin1 (theUrl), QUrl::TolerantMode));
}

} // namespace velto

#endif
