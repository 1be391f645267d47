#ifndef _STEPBase_Helper_HeaderFile
#define _STEPBase_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <P21RM_Parser.hxx>
#include <STEPBase_Model.hxx>

namespace velto {
namespace internal {

class P21Base_Model;

//! The start-up steps that later parts of the library register; they run
//! in this order, after the library's own tables.
enum STEPBase_StartUpStep
{
    STEPBase_StartUpStep_PMITables,       //!< the reader's PMI name tables
    STEPBase_StartUpStep_Appearance,      //!< the writer's predefined colours
    STEPBase_StartUpStep_GeometryHelper,  //!< the writer's shared placement
    STEPBase_StartUpStep_TopologyHelper,  //!< the writer's driver tables
    STEPBase_StartUpStep_NbSteps
};

//! Start-up of the STEP library and what it does with a model after reading.
class VELTO_EXPORT STEPBase_Helper
{
public:
    //! Builds the library's process-wide tables once: the keyword table, the
    //! list of combined-type keywords, the header descriptions, then the
    //! registered steps in their order. Later calls return at once. Safe from
    //! any thread, also from a static initialiser. When a step throws, the
    //! exception reaches the caller and the next call runs every step again
    //! (rows already in the table stay once).
    static void InitStatic();

    //! Registers theHook as theStep of the start-up; a hook registered after
    //! the start-up runs once, here. Steps must bear running again.
    static void RegisterStartUp (STEPBase_StartUpStep theStep, void (*theHook)());

    //! Drops, with a warning, every reference that closes a cycle of
    //! references. Entities own what they reference, so a cycle (which no
    //! valid file has) would keep its entities alive forever and send every
    //! walk round it. Returns the number of references dropped.
    static size_t CutCycles (const P21Base_Model& theModel);

    //! Whether theEntity is of a kind whose loss costs the model content:
    //! products and their definitions and shapes, representations and their items (geometry, topology, styles) and what relates them. The reader's criterion for damaged records.
    static bool IsModelContent (const P21Schema_BaseEntity& theEntity);
};

template <> VELTO_EXPORT void P21RM_Parser<STEPBase_Model>::FillDrivers();
template <> VELTO_EXPORT const P21RM_DriverTable& P21RM_Parser<STEPBase_Model>::GetDrivers();
template <> VELTO_EXPORT void P21RM_Parser<STEPBase_Model>::InitCombinedEntities();
template <> VELTO_EXPORT const P21RM_BaseParser::KeywordList& P21RM_Parser<STEPBase_Model>::GetCombinedBases();

} // namespace internal
} // namespace velto

#endif
