/*
 * Declares the partition node reader on top of the group node reader.
 */
#ifndef _JTRWM_PartitionNodeElementRMDriver_HeaderFile
#define _JTRWM_PartitionNodeElementRMDriver_HeaderFile

#include <JTRWM_GroupNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the partition node data.
class VELTO_EXPORT JTRWM_PartitionNodeElementRMDriver : public JTRWM_GroupNodeElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    // theElement has to be a JTE_PartitionNodeElement, as made by NewEmpty, because fields of that
    // type follow the group data.
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
