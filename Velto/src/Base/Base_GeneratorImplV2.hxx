#ifndef _Base_GeneratorImplV2_HeaderFile
#define _Base_GeneratorImplV2_HeaderFile

#include <Base_GDriverContext.hxx>
#include <Base_GeneratorContext.hxx>
#include <Base_GMapper.hxx>
#include <Base_ProgressStatus.hxx>

#include <Message_Gravity.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_ConversionErrors;
class Base_RWInfo;

//! The state of a generator. The fields are public: a format's generator
//! builder installs the shape and transient mappers it made itself.
class VELTO_EXPORT Base_GeneratorImplV2
{
public:
    typedef Base_GMapper<TopoDS_Shape>                             ShapeMapper;
    typedef Base_GMapper<opencascade::handle<Standard_Transient>>  TransientMapper;
    typedef Base_GMapper<boost::intrusive_ptr<Base_HandledObject>> HandledObjectMapper;

    DEFINE_STANDARD_ALLOC

    Base_GeneratorImplV2 (bool                                          theConcurrency,
                          double                                        theUnitCoef,
                          double                                        theAngleCoef,
                          const std::shared_ptr<Base_RWInfo>&           theRWInfo,
                          const std::shared_ptr<Base_GeneratorContext>& theContext);

    ~Base_GeneratorImplV2();

    //! Converts the source unless it was converted before. Answers whether the
    //! result is not null; the result and the source's binder come back
    //! through theResult and theBinder. For a memoised source, theShare
    //! chooses between the stored result (false) and the binder's policy
    //! (true); the converting caller always gets the driver's own result.
    //! A source whose conversion would wait for itself (a cycle among the
    //! source entities) gets a Fail message and no result.
    bool Paste (const TopoDS_Shape&                      theSource,
                opencascade::handle<Standard_Transient>& theResult,
                boost::intrusive_ptr<Base_Binder>&       theBinder,
                Base_GDriverContext&                     theContext,
                bool                                     theShare);

    bool Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                boost::intrusive_ptr<Base_Binder>&             theBinder,
                Base_GDriverContext&                           theContext,
                bool                                           theShare);

    bool Paste (const boost::intrusive_ptr<Base_HandledObject>& theSource,
                opencascade::handle<Standard_Transient>&        theResult,
                boost::intrusive_ptr<Base_Binder>&              theBinder,
                Base_GDriverContext&                            theContext,
                bool                                            theShare);

    //! The source's binder; null when it has none. Starts no conversion.
    boost::intrusive_ptr<Base_Binder> Result (const TopoDS_Shape& theSource) const;
    boost::intrusive_ptr<Base_Binder> Result (const opencascade::handle<Standard_Transient>& theSource) const;
    boost::intrusive_ptr<Base_Binder> Result (const boost::intrusive_ptr<Base_HandledObject>& theSource) const;

    //! Attaches a message to the source's binder (made when it has none) and
    //! logs it with the job's context text; a Fail message's line goes to
    //! myErrors too. The log tells a Fail message about an entity the
    //! format's context can name (Base_GeneratorContext::Subject), or about
    //! what such an entity being converted on this thread holds, with that
    //! record's name and, unless theIsLost is false (the source keeps a
    //! result, as a body that healing could not mend), what is lost; the
    //! binder keeps the text as it is.
    void AddMessage (const TopoDS_Shape& theSource, Message_Gravity theGravity,
                     const TCollection_ExtendedString& theText, bool theIsLost = true) const;
    void AddMessage (const opencascade::handle<Standard_Transient>& theSource, Message_Gravity theGravity,
                     const TCollection_ExtendedString& theText, bool theIsLost = true) const;
    void AddMessage (const boost::intrusive_ptr<Base_HandledObject>& theSource, Message_Gravity theGravity,
                     const TCollection_ExtendedString& theText, bool theIsLost = true) const;

    //! Records theResult as the source's result without running a driver.
    void Bind (const TopoDS_Shape& theSource, const opencascade::handle<Standard_Transient>& theResult);
    void Bind (const opencascade::handle<Standard_Transient>& theSource,
               const opencascade::handle<Standard_Transient>& theResult);

    //! Installs a new transient mapper over a format's driver and binder
    //! tables, its messages named theName; its memo starts empty.
    void SetTransientMapper (const TCollection_ExtendedString&                           theName,
                             const boost::shared_ptr<TransientMapper::DriverMapType>&        theDrivers,
                             const boost::shared_ptr<TransientMapper::BinderFactoryMapType>& theBinders);

    //! The same for shapes.
    void SetShapeMapper (const TCollection_ExtendedString&                       theName,
                         const boost::shared_ptr<ShapeMapper::DriverMapType>&        theDrivers,
                         const boost::shared_ptr<ShapeMapper::BinderFactoryMapType>& theBinders);

    //! Installs a new handled-object mapper with an empty memo; the mapper
    //! that was there before is released with its memo.
    void AddHandledObjectMapper (
        const boost::shared_ptr<Base_GDriverApplier<boost::intrusive_ptr<Base_HandledObject>>>&           theApplier,
        const boost::shared_ptr<Base_MessageContextProviderV2<boost::intrusive_ptr<Base_HandledObject>>>& theProvider);

public:
    Base_ProgressStatus                     myProgressStatus;
    std::shared_ptr<Base_GeneratorContext>  myContext;
    double                                  myUnitCoef;
    double                                  myAngleCoef;
    boost::shared_ptr<TransientMapper>      myTransientMapper;
    boost::shared_ptr<HandledObjectMapper>  myHandledObjectMapper;
    boost::shared_ptr<ShapeMapper>          myShapeMapper;
    std::shared_ptr<Base_RWInfo>            myRWInfo;
    //! Where the job's Fail messages are recorded besides the log, by what
    //! the job converts for (a B-rep representation): null when nothing
    //! asks.
    std::shared_ptr<Base_ConversionErrors>  myErrors;
    bool                                    myConcurrency;

private:
    Base_GeneratorImplV2 (const Base_GeneratorImplV2&) = delete;
    Base_GeneratorImplV2& operator= (const Base_GeneratorImplV2&) = delete;
};

}
}

#endif
