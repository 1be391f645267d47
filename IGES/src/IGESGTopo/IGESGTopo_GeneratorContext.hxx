#ifndef _IGESGTopo_GeneratorContext_HeaderFile
#define _IGESGTopo_GeneratorContext_HeaderFile

#include <IGES_ReaderParameters.hxx>

#include <Base_GeneratorContext.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! What every driver of one conversion reads: a copy of the reader's options.
class VELTO_EXPORT IGESGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    typedef int TargetType;

    IGESGTopo_GeneratorContext (const IGES_ReaderParameters& theParameters, TargetType theType)
        : myParameters (theParameters), myTargetType (theType) {}

    IGESGTopo_GeneratorContext (const IGES_ReaderParameters&               theParameters,
                                const boost::shared_ptr<Base_GeneratorV2>& theFirst,
                                const boost::shared_ptr<Base_GeneratorV2>& theSecond)
        : myParameters (theParameters), myTargetType (1), myFirstGenerator (theFirst), mySecondGenerator (theSecond) {}

    const IGES_ReaderParameters& Parameters() const { return myParameters; }
    TargetType                   Type() const { return myTargetType; }

    //! "Entity #N (type T)" by its Directory Entry number, and what its
    //! failure loses by its type ("the face is lost").
    Subject HandledSubject (const Base_HandledObject& theSource) const override;

    //! The options of the generator's conversion (defaults without one).
    static const internal::IGES_ReaderParametersImpl& ParametersOf (const Base_GeneratorV2& theGenerator);

private:
    IGES_ReaderParameters               myParameters;
    TargetType                          myTargetType;
    boost::shared_ptr<Base_GeneratorV2> myFirstGenerator;
    boost::shared_ptr<Base_GeneratorV2> mySecondGenerator;
};

} // namespace internal
} // namespace velto

#endif
