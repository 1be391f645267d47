#ifndef _IFCBase_Helper_HeaderFile
#define _IFCBase_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <IFCBase_Model.hxx>
#include <P21RM_Parser.hxx>

namespace velto {
namespace internal {

//! The start-up steps that later parts of the library register; they run
//! in this order, after the library's own tables.
enum IFCBase_StartUpStep
{
    IFCBase_StartUpStep_TopologyHelper, //!< the writer's generator tables
    IFCBase_StartUpStep_GeometryHelper, //!< the writer's shared placement
    IFCBase_StartUpStep_NbSteps
};

//! Start-up of the IFC library and what it does with a model after reading.
class VELTO_EXPORT IFCBase_Helper
{
public:
    //! Builds the library's process-wide tables once: the core's, the
    //! IFC2x3 keyword table, then the registered steps in their order. Later
    //! calls return after one flag read. Safe from any thread. When a step
    //! throws, the exception reaches the caller and the next call runs every
    //! step again (rows already in the table stay once).
    static void InitStatic();

    //! Registers theHook as theStep of the start-up; a hook registered after
    //! the start-up runs once, here. Steps must bear running again.
    static void RegisterStartUp (IFCBase_StartUpStep theStep, void (*theHook)());

    //! Drops, with a warning naming the record, every reference that closes
    //! a cycle of references (no valid file has one). Returns the number of
    //! references dropped.
    static size_t CutCycles (const P21Base_Model& theModel);

    //! Whether theEntity is of a kind whose loss costs the model content:
    //! products and their types, their placements and representations, representation items and relations. The reader's criterion for damaged records.
    static bool IsModelContent (const P21Schema_BaseEntity& theEntity);
};

template <> VELTO_EXPORT void P21RM_Parser<IFCBase_Model>::FillDrivers();
template <> VELTO_EXPORT const P21RM_DriverTable& P21RM_Parser<IFCBase_Model>::GetDrivers();
template <> VELTO_EXPORT void P21RM_Parser<IFCBase_Model>::InitCombinedEntities();
template <> VELTO_EXPORT const P21RM_BaseParser::KeywordList& P21RM_Parser<IFCBase_Model>::GetCombinedBases();

} // namespace internal
} // namespace velto

#endif
