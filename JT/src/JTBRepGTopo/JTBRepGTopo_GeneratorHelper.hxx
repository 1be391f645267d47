#ifndef _JTBRepGTopo_GeneratorHelper_HeaderFile
#define _JTBRepGTopo_GeneratorHelper_HeaderFile

#include <JTBRep_Model.hxx>
#include <JT_ReaderParameters.hxx>

#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

//! The JT B-rep generator: the process-wide tables of its nine drivers and
//! of plain binders, and generators made from them.
class VELTO_EXPORT JTBRepGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient> > Traits;

    //! Built once, on the first call.
    static const boost::shared_ptr<Traits::DriverMapType>&        DriverTable();
    static const boost::shared_ptr<Traits::BinderFactoryMapType>& BinderFactoryTable();

    //! A generator over the model with the options' concurrency and
    //! coefficients; theName is the context of its messages.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const std::shared_ptr<JTBRep_Model>& theModel,
                                                                const JT_ReaderParameters&           theParameters,
                                                                const std::shared_ptr<Base_RWInfo>&  theInfo,
                                                                const TCollection_ExtendedString&    theName = TCollection_ExtendedString());

    //! The model's roots, computed once: an element's model may be converted
    //! by several parts at the same time.
    static const JTBRep_Model::RootVector& Roots (JTBRep_Model& theModel);
};

} // namespace internal
} // namespace velto

#endif
