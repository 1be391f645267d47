#ifndef _IGESWGTopo_SharedGeneratorContext_HeaderFile
#define _IGESWGTopo_SharedGeneratorContext_HeaderFile

#include <IGES_WriterParameters.hxx>

#include <IGESSchema_GenericData.hxx>

#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

//! What every conversion of one IGES write shares: the options and the
//! property entity made for each layer (the n-th layer, from 1, has the
//! level number n).
class VELTO_EXPORT IGESWGTopo_SharedGeneratorContext
{
public:
    typedef std::unordered_map<std::string, boost::intrusive_ptr<IGESSchema_GenericData> > LayerTable;

    explicit IGESWGTopo_SharedGeneratorContext (const IGES_WriterParameters& theParameters) : WriterParameters (theParameters) {}

    IGES_WriterParameters WriterParameters;
    LayerTable            Layers;
};

} // namespace internal
} // namespace velto

#endif
