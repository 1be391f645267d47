#ifndef _ParaWGTopo_SharedGeneratorContext_HeaderFile
#define _ParaWGTopo_SharedGeneratorContext_HeaderFile

#include <Para_WriterParameters.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class ATTRIB_DEF;
class ATT_DEF_ID;

//! What every body of one transfer shares: the writer's options and the
//! name, colour and translucency attribute definitions, so that each exists
//! once per file. Complete before the first body converts; read only after.
class VELTO_EXPORT ParaWGTopo_SharedGeneratorContext
{
public:
    //! Default options, no definitions.
    ParaWGTopo_SharedGeneratorContext();
    ~ParaWGTopo_SharedGeneratorContext();

    const Para_WriterParametersImpl& Impl() const
    {
        return static_cast<const Para_WriterParametersImpl&> (*myParameters.Impl());
    }

    //! Makes the three definitions.
    void CreateDefinitions();

    Para_WriterParameters           myParameters;
    opencascade::handle<ATTRIB_DEF> myNameDef;
    opencascade::handle<ATT_DEF_ID> myNameDefId;
    opencascade::handle<ATTRIB_DEF> myColorDef;
    opencascade::handle<ATT_DEF_ID> myColorDefId;
    opencascade::handle<ATTRIB_DEF> myTransparencyDef;
    opencascade::handle<ATT_DEF_ID> myTransparencyDefId;
};

} // namespace internal
} // namespace velto

#endif
