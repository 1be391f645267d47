#ifndef _STEP_ReaderParameters_HeaderFile
#define _STEP_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The STEP reader's options behind STEP_ReaderParameters.
class VELTO_EXPORT STEP_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    //! Version from the setting "VELTO_STEP_READER_VERSION" (2 when unset).
    STEP_ReaderParametersImpl();

    int  myVersion;
    int  myPreferredBRepRepresentationType;
    bool myReadPCurves; //!< edges get their curves in the parameter space of their faces
};

} // namespace internal

//! Options of the STEP reader. Copies share one set of options.
class VELTO_EXPORT STEP_ReaderParameters : public Base_ReaderParameters
{
public:
    STEP_ReaderParameters();

    //! The reader version, 1 or 2; the reading is the same for both.
    int  Version() const;
    int& Version();

    //! Which shape representations of a product become its B-rep: 0 automatic
    //! and 1 all (every representation that makes up the product's shape: a
    //! solid, surfaces and curves of a hybrid model together), 2 solid, 3
    //! surface, 4 non-manifold surface, 5 wireframe (that type first, the
    //! others only while it gives no body).
    int  PreferredBRepRepresentationType() const;
    int& PreferredBRepRepresentationType();

    const internal::STEP_ReaderParametersImpl& StepImpl() const;
    internal::STEP_ReaderParametersImpl&       StepImpl();

    //! The options object itself, shared.
    std::shared_ptr<internal::STEP_ReaderParametersImpl> SharedStepImpl() const;
};

} // namespace velto

#endif
