#ifndef _Base_GeneratorV2_HeaderFile
#define _Base_GeneratorV2_HeaderFile

#include <Base_GeneratorImplV2.hxx>
#include <Base_RWInfo.hxx>

#include <Message_Msg.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

#include <type_traits>

class BRepTools_ReShape;

namespace velto {
namespace internal {

//! Turns a source of any kind into the key of its kind: a shape, a kernel
//! transient handle or a handled-object pointer.
namespace Base_GeneratorSource {

inline const TopoDS_Shape& Of (const TopoDS_Shape& theShape) { return theShape; }

template <typename X>
const opencascade::handle<Standard_Transient>& Of (const opencascade::handle<X>& theObject)
{
    // The kernel's upcast gives a reference to the same handle.
    const opencascade::handle<Standard_Transient>& aHandle = theObject;
    return aHandle;
}

template <typename X>
boost::intrusive_ptr<Base_HandledObject> Of (const boost::intrusive_ptr<X>& theObject)
{
    return boost::intrusive_ptr<Base_HandledObject> (theObject.get());
}

}

//! Converts source entities (kernel shapes, kernel transients, handled
//! data-model objects) into kernel results once each, from any number of
//! threads, and keeps every result with the messages raised about its source.
//! The format supplies the drivers and a context; one generator serves one
//! conversion job and is shared through boost::shared_ptr.
class VELTO_EXPORT Base_GeneratorV2
{
public:
    DEFINE_STANDARD_ALLOC

    //! A generator with a progress status of its own and three empty mapper
    //! slots. Callers that run under a job's status assign it afterwards.
    static boost::shared_ptr<Base_GeneratorV2> Create (bool                                          theConcurrency,
                                                       double                                        theUnitCoef,
                                                       double                                        theAngleCoef,
                                                       const std::shared_ptr<Base_RWInfo>&           theRWInfo,
                                                       const std::shared_ptr<Base_GeneratorContext>& theContext);

    //! A generator that shares the other's progress status, context and
    //! read/write information and copies its coefficients and flag; nothing of
    //! the other's memo is shared.
    static boost::shared_ptr<Base_GeneratorV2> Create (const boost::shared_ptr<Base_GeneratorV2>& theOther);

    ~Base_GeneratorV2();

    Base_GeneratorImplV2& Impl() { return *myImpl; }
    const Base_GeneratorImplV2& Impl() const { return *myImpl; }

    Base_ProgressStatus& ProgressStatus() { return myImpl->myProgressStatus; }
    const Base_ProgressStatus& ProgressStatus() const { return myImpl->myProgressStatus; }

    const std::shared_ptr<Base_GeneratorContext>& Context() const { return myImpl->myContext; }

    //! Factor from source lengths to target lengths; applied by the drivers.
    double UnitCoef() const { return myImpl->myUnitCoef; }
    double& UnitCoef() { return myImpl->myUnitCoef; }

    //! Factor from source angles to target angles; applied by the drivers.
    double AngleCoef() const { return myImpl->myAngleCoef; }
    double& AngleCoef() { return myImpl->myAngleCoef; }

    const std::shared_ptr<Base_RWInfo>& RWInfo() const { return myImpl->myRWInfo; }

    bool IsConcurrent() const { return myImpl->myConcurrency; }

    //! A message whose text is theText unchanged.
    Message_Msg tr (const char* theText) const;

    //! Keeps theResult alive as long as the transient mapper: drivers bind the
    //! auxiliary objects that the results they build point to.
    void Bind (const opencascade::handle<Standard_Transient>& theResult);

    //! Replaces every memoised shape result of the transient mapper by what
    //! theReShape makes of it. For the end of a job, after healing.
    void Update (BRepTools_ReShape& theReShape);

    //! Converts a source of any kind with a plain context around this
    //! generator; the binder is dropped.
    template <typename S>
    bool Paste (const S& theSource, opencascade::handle<Standard_Transient>& theResult, bool theShare)
    {
        Base_GDriverContext               aContext (this);
        boost::intrusive_ptr<Base_Binder> aBinder;
        return myImpl->Paste (Base_GeneratorSource::Of (theSource), theResult, aBinder, aContext, theShare);
    }

    //! Attaches the Fail message theText to the source and counts it in the
    //! job's read/write information, when there is one.
    template <typename S>
    void AddFail (const S& theSource, const char* theText) const
    {
        if (myImpl->myRWInfo) {
            myImpl->myRWInfo->myFailCount.fetch_add (1);
        }
        myImpl->AddMessage (Base_GeneratorSource::Of (theSource), Message_Fail, tr (theText).Value());
    }

    //! The same for a source that keeps its result all the same (a body that
    //! healing could not mend is kept as converted): the log names the
    //! source but tells no loss of it.
    template <typename S>
    void AddFailKeeping (const S& theSource, const char* theText) const
    {
        if (myImpl->myRWInfo) {
            myImpl->myRWInfo->myFailCount.fetch_add (1);
        }
        myImpl->AddMessage (Base_GeneratorSource::Of (theSource), Message_Fail, tr (theText).Value(), false);
    }

    //! Attaches the Warning message theText to the source and counts it in
    //! the job's read/write information, when there is one.
    template <typename S>
    void AddWarning (const S& theSource, const char* theText) const
    {
        if (myImpl->myRWInfo) {
            myImpl->myRWInfo->myWarningCount.fetch_add (1);
        }
        myImpl->AddMessage (Base_GeneratorSource::Of (theSource), Message_Warning, tr (theText).Value());
    }

private:
    Base_GeneratorV2 (Base_GeneratorImplV2* theImpl) : myImpl (theImpl) {}
    Base_GeneratorV2 (const Base_GeneratorV2&) = delete;
    Base_GeneratorV2& operator= (const Base_GeneratorV2&) = delete;

    Base_GeneratorImplV2* myImpl;
};

}
}

#endif
