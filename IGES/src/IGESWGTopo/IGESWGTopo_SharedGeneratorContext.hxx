#ifndef _IGESWGTopo_SharedGeneratorContext_HeaderFile
#define _IGESWGTopo_SharedGeneratorContext_HeaderFile

#include <IGES_WriterParameters.hxx>

#include <IGESSchema_GenericData.hxx>

#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

//! What every conversion of one IGES write shares: the options and the
//! property entity made for each layer (its level number on the entity).
//! Complete before the parts are converted, only read afterwards.
class VELTO_EXPORT IGESWGTopo_SharedGeneratorContext
{
public:
    typedef std::unordered_map<std::string, boost::intrusive_ptr<IGESSchema_GenericData> > LayerTable;

    IGESWGTopo_SharedGeneratorContext() {}

    //! Shares theParameters' option object.
    explicit IGESWGTopo_SharedGeneratorContext (const IGES_WriterParameters& theParameters) : WriterParameters (theParameters) {}

    const IGES_WriterParametersImpl& Parameters() const
    {
        return static_cast<const IGES_WriterParametersImpl&> (*WriterParameters.Impl());
    }

    IGES_WriterParameters WriterParameters;
    LayerTable            Layers;
};

} // namespace internal
} // namespace velto

#endif
