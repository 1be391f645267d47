#ifndef _STEPWM_DriverDispatcherHelper_HeaderFile
#define _STEPWM_DriverDispatcherHelper_HeaderFile

#include <P21Schema_BaseEntity.hxx>
#include <P21Schema_UnknownEntity.hxx>
#include <P21WM_CombinedEntityDriver.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_RecordWriter.hxx>
#include <STEPWM_DriverDispatcher.hxx>

#include <algorithm>

namespace velto {
namespace internal {

//! The record forms of the writer dispatcher: entities and typed values as
//! every Part 21 schema writes them, and STEP's complex instances.
class STEPWM_DriverDispatcherHelper : public P21WM_RecordWriter
{
public:
    //! A complex instance: "(", the parts the object covers and the parts of
    //! its children, each "KEYWORD(own attributes)", in ascending byte order
    //! and without separators, ")". Only a record of its own is written so.
    template <typename T>
    static bool WriteCombined (StringType&                   theOut,
                               const P21WM_FormatterContext& theContext,
                               bool                          theWithInherited,
                               const T&                      theEntity,
                               const char*)
    {
        if (!theWithInherited) {
            return false;
        }
        typename P21WM_CombinedEntityDriver<T>::PartList aParts;
        P21WM_CombinedEntityDriver<T> (theOut, theContext, theEntity, aParts).PasteBases();
        const P21WM_DriverApplierWithVisitorDispatcher<STEPWM_DriverDispatcher> anApplier;
        for (const P21Schema_EntityPtr& aChild : theEntity.myParts) {
            if (aChild) {
                aParts.emplace_back();
                anApplier (*aChild, aParts.back(), theContext, false);
            }
        }
        std::sort (aParts.begin(), aParts.end());
        theOut.push_back ('(');
        for (const StringType& aPart : aParts) {
            theOut.append (aPart);
        }
        theOut.push_back (')');
        return false;
    }

    //! A type the schema does not know, as it stood in the file: a record or
    //! a typed value "KEYWORD(parameters)", a part of a complex instance the
    //! same, a complex instance "(parts)" (never a part itself).
    static bool WriteUnknown (StringType& theOut, bool theWithInherited, const P21Schema_UnknownEntity& theEntity)
    {
        if (theEntity.IsComplex() && !theWithInherited) {
            return false;
        }
        theOut.append (theEntity.myKeyword);
        theOut.push_back ('(');
        theOut.append (theEntity.myParameters);
        theOut.push_back (')');
        return false;
    }
};

} // namespace internal
} // namespace velto

#endif
