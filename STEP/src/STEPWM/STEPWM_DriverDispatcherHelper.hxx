#ifndef _STEPWM_DriverDispatcherHelper_HeaderFile
#define _STEPWM_DriverDispatcherHelper_HeaderFile

#include <P21Schema_BaseEntity.hxx>
#include <P21Schema_UnknownEntity.hxx>
#include <P21WM_AttributeWriter.hxx>
#include <P21WM_CombinedEntityDriver.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_EntityDriver.hxx>
#include <P21WM_ValueEntityDriver.hxx>
#include <STEPWM_DriverDispatcher.hxx>

#include <algorithm>

namespace velto {
namespace internal {

//! The three record forms of the writer dispatcher, one template each, so
//! that every generated VisitEnter is one call with its class's keyword.
class STEPWM_DriverDispatcherHelper
{
public:
    typedef Base_String::StringType StringType;

    //! An entity: the keyword, "(", the inherited attributes when asked for,
    //! the own ones, ")". Written the same under both flags but for the
    //! inherited part, so a part of a complex instance reads back as itself.
    template <typename T>
    static bool WriteRecord (StringType&                   theOut,
                             const P21WM_FormatterContext& theContext,
                             bool                          theWithInherited,
                             const T&                      theEntity,
                             const char*                   theKeyword)
    {
        theOut.append (theKeyword);
        theOut.push_back ('(');
        P21WM_EntityDriver<T> aDriver (theOut, theContext, theEntity);
        if (theWithInherited) {
            const size_t aLength = theOut.size();
            aDriver.PasteParents();
            if (theOut.size() > aLength) {
                theOut.push_back (',');
            }
            aDriver.PasteFields();
            if (theOut.back() == ',') {
                theOut.pop_back();
            }
        } else {
            aDriver.PasteFields();
        }
        theOut.push_back (')');
        return false;
    }

    //! A typed value, written in place inside a select: KEYWORD(value). It
    //! is never a part of a complex instance.
    template <typename T>
    static bool WriteValue (StringType&                   theOut,
                            const P21WM_FormatterContext& theContext,
                            bool                          theWithInherited,
                            const T&                      theEntity,
                            const char*                   theKeyword)
    {
        if (theWithInherited) {
            theOut.append (theKeyword);
            theOut.push_back ('(');
            P21WM_ValueEntityDriver<T> (theOut, theContext, theEntity).Paste();
            theOut.push_back (')');
        }
        return false;
    }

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

    //! A number or a string that stands in a select without a type keyword,
    //! written bare; never a part of a complex instance.
    template <typename V>
    static bool WriteUnnamed (StringType&                   theOut,
                              const P21WM_FormatterContext& theContext,
                              bool                          theWithInherited,
                              const V&                      theValue)
    {
        if (theWithInherited) {
            P21WM_AttributeWriter::Write (theOut, theContext, theValue);
        }
        return false;
    }
};

} // namespace internal
} // namespace velto

#endif
