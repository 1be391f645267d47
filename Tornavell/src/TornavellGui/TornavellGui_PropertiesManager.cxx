#include <TornavellGui_PropertiesManager.hxx>

namespace velto {

TornavellGui_PropertiesManager::TornavellGui_PropertiesManager (QObject* theParent)
    : QObject (theParent)
{}

TornavellGui_PropertiesManager::~TornavellGui_PropertiesManager() = default;

} // namespace velto
