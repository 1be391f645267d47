#ifndef _Para_Writer_Private_HeaderFile
#define _Para_Writer_Private_HeaderFile

#include <Base_DriverTable.hxx>
#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

#include <memory>
#include <ostream>

namespace velto {
namespace internal {

class ParaBase_Model;
class ParaBase_WMDriver;

//! The private part of the Parasolid writer: here the process-wide table of
//! the XT writer drivers, which the writer's formatter looks nodes up in.
class VELTO_EXPORT Para_Writer_Private
{
public:
    typedef Base_DriverTable<opencascade::handle<ParaBase_WMDriver> > DriverTable;

    //! The writer driver of every node class, keyed by its class; made on the
    //! first call (ParaBase_Helper::InitStatic makes that call).
    static DriverTable& GetDriverTable();

    //! Writes the model as a transmit file at the stream's position: neutral
    //! binary or text, with or without the text header, under the C locale
    //! when asked. False, with nothing written, when there is no model or
    //! the formatter refuses it.
    static bool WriteFile (const std::shared_ptr<ParaBase_Model>& theModel,
                           std::ostream&                          theStream,
                           bool                                   theIsBinary,
                           bool                                   theSkipHeader,
                           bool                                   theUseCLocale);
};

} // namespace internal
} // namespace velto

#endif
