/*
 * Declares the writer for one kind of property atom. Paste sends the element to the stream in the
 * layout of the formatter's version; the class adds no fields, so one call leaves nothing behind
 * for the next.
 */
#ifndef _JTRWM_JTObjectReferencePropertyAtomElementWMDriver_HeaderFile
#define _JTRWM_JTObjectReferencePropertyAtomElementWMDriver_HeaderFile

#include <JTRWM_BasePropertyAtomDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a JTObjectReference property atom.
class VELTO_EXPORT JTRWM_JTObjectReferencePropertyAtomElementWMDriver : public JTRWM_BasePropertyAtomDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
