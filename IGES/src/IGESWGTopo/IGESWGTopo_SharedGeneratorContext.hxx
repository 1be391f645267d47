#ifndef _IGESWGTopo_SharedGeneratorContext_HeaderFile
#define _IGESWGTopo_SharedGeneratorContext_HeaderFile

#include <IGES_WriterParameters.hxx>

#include <IGESSchema_GenericData.hxx>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

class Base_GeneratorV2;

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

    //! When set, takes each body's generator once the body is converted and
    //! lets it go elsewhere: a generator holds a memo of every shape and
    //! curve of its body, and releasing that is a good part of a large
    //! body's conversion. Called from any thread. Unset, it goes at once.
    std::function<void (boost::shared_ptr<Base_GeneratorV2>)> Retire;
};

} // namespace internal
} // namespace velto

#endif
