#ifndef _P21WM_RecordWriter_HeaderFile
#define _P21WM_RecordWriter_HeaderFile

#include <P21Schema_UnnamedNumericEntity.hxx>
#include <P21Schema_UnnamedTextEntity.hxx>
#include <P21WM_AttributeWriter.hxx>
#include <P21WM_EntityDriver.hxx>
#include <P21WM_ValueEntityDriver.hxx>

namespace velto {
namespace internal {

//! The record forms of a schema's writer dispatcher, one template each, so
//! that every generated VisitEnter is one call with its class's keyword.
//! Each answers false: the walk goes no deeper than the one record.
class P21WM_RecordWriter
{
public:
    typedef Base_String::StringType StringType;

    //! An entity: the keyword, "(", the inherited attributes when asked for,
    //! the own ones, ")". A class that inherits attributes but declares none
    //! leaves no "," before the ")".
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

    //! A typed value, written in place inside a select: KEYWORD(value), the
    //! value by its kind (a select value in its own form, so typed values
    //! nest). Never a record nor a part of one: nothing without the flag.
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

    //! A number or a string that stands in a select without a type keyword,
    //! written bare.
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
