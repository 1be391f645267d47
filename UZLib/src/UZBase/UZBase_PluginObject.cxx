#include <UZBase_PluginObject.hxx>

namespace velto {

// Defined here so that the type information lives in this library alone and
// casts across plug-in libraries agree on it.
UZBase_PluginObject::UZBase_PluginObject() = default;

UZBase_PluginObject::~UZBase_PluginObject() = default;

} // namespace velto
