#ifndef _Base_HandledObjectGDriver_HeaderFile
#define _Base_HandledObjectGDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_HandledObjectTransientWrapper.hxx>

namespace velto {
namespace internal {

//! The writers' side of the generator protocol: the generator stores kernel
//! handles, so the format entity a driver makes travels inside a wrapper.
//! The generator memoises the wrapper even when it stays empty, and callers
//! check the class of what they get, never only the paste's answer.
template <typename S, typename K>
class Base_HandledObjectGDriver : public Base_GDriverV3C<S, K>
{
public:
    using Base_GDriverV3C<S, K>::Paste;

    void Paste (const S&                                 theSource,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GDriverContext&                     theContext) const override
    {
        if (theResult.IsNull()) {
            theResult = new Base_HandledObjectTransientWrapper();
        }
        Base_HandledObjectTransientWrapper* aWrapper = static_cast<Base_HandledObjectTransientWrapper*> (theResult.get());
        boost::intrusive_ptr<Base_HandledObject> anObject;
        DoPaste (theSource, anObject, theContext);
        aWrapper->SetObject (anObject);
    }

    //! Stores the converted entity in theObject; leaves it null on failure.
    virtual void DoPaste (const S&                                  theSource,
                          boost::intrusive_ptr<Base_HandledObject>& theObject,
                          Base_GDriverContext&                      theContext) const = 0;
};

} // namespace internal
} // namespace velto

#endif
