/*
 * Puts a data-model object inside a kernel transient. Two counts are at work: kernel handles own
 * the wrapper, and the wrapper's intrusive pointer holds one reference on the object until
 * SetObject replaces it or the wrapper is destroyed.
 */
#ifndef _Base_HandledObjectTransientWrapper_HeaderFile
#define _Base_HandledObjectTransientWrapper_HeaderFile

#include <Base_HandledObject.hxx>
#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <boost/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! Carries a data-model object (a writer driver's entity) through the
//! generator, whose results are kernel transients.
class VELTO_EXPORT Base_HandledObjectTransientWrapper : public Standard_Transient
{
public:
    explicit Base_HandledObjectTransientWrapper (const boost::intrusive_ptr<Base_HandledObject>& theObject = nullptr)
        : myObject (theObject) {}

    // Null when nothing was set; the reference returned is valid only while the wrapper lives.
    const boost::intrusive_ptr<Base_HandledObject>& Object() const { return myObject; }

    void SetObject (const boost::intrusive_ptr<Base_HandledObject>& theObject) { myObject = theObject; }

    DEFINE_STANDARD_RTTIEXT (Base_HandledObjectTransientWrapper, Standard_Transient)

private:
    boost::intrusive_ptr<Base_HandledObject> myObject;
};

}
}

#endif
