/*
 * Supplies do-nothing defaults, so a derived object overrides just the option, settings and page
 * hooks it needs; the non-virtual OptionsComponent forwards to CreateOptionsComponent, which gives
 * null unless overridden.
 */
#include <TornavellLib_PluginObject.hxx>

namespace velto {

TornavellLib_PluginObject::TornavellLib_PluginObject()
    : myUIProxy (nullptr)
{}

TornavellLib_PluginObject::~TornavellLib_PluginObject() = default;

bool TornavellLib_PluginObject::HasOptions()
{
    return false;
}

void TornavellLib_PluginObject::ReadSettings (QSettings*)
{}

void TornavellLib_PluginObject::WriteSettings (QSettings*) const
{}

QVariantMap TornavellLib_PluginObject::ReadOnlyKeys() const
{
    return QVariantMap();
}

void TornavellLib_PluginObject::Synch (QObject*)
{}

void TornavellLib_PluginObject::Reset (QObject*)
{}

QQmlComponent* TornavellLib_PluginObject::CreateOptionsComponent (QQmlEngine*)
{
    return nullptr;
}

QQmlComponent* TornavellLib_PluginObject::OptionsComponent (QQmlEngine* theEngine)
{
    return CreateOptionsComponent (theEngine);
}

TornavellLib_PluginObject::PageMaker& TornavellLib_PluginObject::OptionsPageMaker()
{
    // One shared variable, returned by reference so callers can assign it; it is null until set,
    // so test before calling.
    static PageMaker aMaker = nullptr;
    return aMaker;
}

} // namespace velto
