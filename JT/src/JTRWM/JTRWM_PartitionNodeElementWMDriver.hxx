/*
 * Declares the partition node writer, a group node writer with additional fields.
 */
#ifndef _JTRWM_PartitionNodeElementWMDriver_HeaderFile
#define _JTRWM_PartitionNodeElementWMDriver_HeaderFile

#include <JTRWM_GroupNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the partition node data.
class VELTO_EXPORT JTRWM_PartitionNodeElementWMDriver : public JTRWM_GroupNodeElementWMDriver
{
public:
    // The version in theFormatter decides whether a version byte is written and how bit 0 of the
    // flags is interpreted.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
