#include <UZBase_Plugin.hxx>

namespace velto {

UZBase_Plugin::~UZBase_Plugin() = default;

} // namespace velto
