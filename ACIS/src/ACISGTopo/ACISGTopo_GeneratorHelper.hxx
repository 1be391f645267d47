#ifndef _ACISGTopo_GeneratorHelper_HeaderFile
#define _ACISGTopo_GeneratorHelper_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <Base_GeneratorV2.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>
#include <memory>

namespace velto {
namespace internal {

class ACISBase_Model;

//! The reader's configuration of the generator: the process-wide tables of
//! drivers and binder factories, and generators made from them.
class VELTO_EXPORT ACISGTopo_GeneratorHelper
{
public:
    typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>> Traits;

    //! Built on the first call (ACISBase_Helper::InitStatic makes it).
    static boost::shared_ptr<Traits::DriverMapType>& TransientDriverTable();

    //! Results are shared but for spline surfaces and intersection curves,
    //! which every further user receives as a copy.
    static boost::shared_ptr<Traits::BinderFactoryMapType>& TransientBinderFactoryTable();

    //! A generator for one body: theName is the context of its messages.
    static boost::shared_ptr<Base_GeneratorV2> CreateGenerator (const TCollection_ExtendedString&      theName,
                                                                const std::shared_ptr<ACISBase_Model>& theModel,
                                                                const ACIS_ReaderParameters&           theParameters,
                                                                const std::shared_ptr<Base_RWInfo>&    theRWInfo);
};

} // namespace internal
} // namespace velto

#endif
