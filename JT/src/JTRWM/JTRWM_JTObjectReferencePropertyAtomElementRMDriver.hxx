/*
 * Declares a reader that works in two steps: NewEmpty supplies the element object, and Paste takes
 * such an element and fills it from the buffer. Both are const and the class adds no fields, so
 * results live in the element.
 */
#ifndef _JTRWM_JTObjectReferencePropertyAtomElementRMDriver_HeaderFile
#define _JTRWM_JTObjectReferencePropertyAtomElementRMDriver_HeaderFile

#include <JTRWM_BasePropertyAtomDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a JTObjectReference property atom.
class VELTO_EXPORT JTRWM_JTObjectReferencePropertyAtomElementRMDriver : public JTRWM_BasePropertyAtomDataRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
