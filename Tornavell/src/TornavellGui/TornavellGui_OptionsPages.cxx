#include <TornavellGui_OptionsPages.hxx>

#include <TornavellLib_PluginObject.hxx>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

namespace velto {

QQmlComponent* TornavellGui_OptionsPages::Make (QQmlEngine* theEngine, const QUrl& theUrl)
{
    return new QQmlComponent (theEngine, theUrl);
}

namespace {

//! Sets the maker when the library is loaded: the test programs ask the
//! plug-ins for pages without the desktop's application object.
struct TornavellGui_OptionsPages_Setter
{
    TornavellGui_OptionsPages_Setter() { TornavellLib_PluginObject::OptionsPageMaker() = &TornavellGui_OptionsPages::Make; }
} THE_OPTIONS_PAGES_SETTER;

} // namespace

} // namespace velto
