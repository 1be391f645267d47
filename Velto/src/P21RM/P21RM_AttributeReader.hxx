#ifndef _P21RM_AttributeReader_HeaderFile
#define _P21RM_AttributeReader_HeaderFile

#include <P21RM_EnumDriver.hxx>
#include <P21RM_ParserHelper.hxx>
#include <P21Schema_BaseSelect.hxx>

#include <boost/optional.hpp>

#include <type_traits>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class P21RM_ParserContext;

//! The attribute readers of generated read drivers, chosen by the type of the
//! member that holds the attribute, so a driver is one call per attribute.
//!
//! Each reads the value at the front of the parameter text and consumes it
//! with the separator after it. "$" and "*" read alike: a number, Boolean or
//! enumeration becomes its zero value; a string, reference, select, list or
//! optional keeps what it holds. A value that does not fit its kind is not
//! reported: it costs one character and the member keeps its value.
class P21RM_AttributeReader
{
public:
    typedef Base_String::StringType StringType;

    static void Read (boost::string_view& theText, StringType& theValue, const P21RM_ParserContext& theContext)
    {
        if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
            P21RM_ParserHelper::ParseImpl (theText, theValue, theContext);
        }
    }

    static void Read (boost::string_view& theText, double& theValue, const P21RM_ParserContext&)
    {
        if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
            theValue = 0.0;
        } else {
            P21RM_ParserHelper::ParseReal (theText, theValue);
        }
    }

    static void Read (boost::string_view& theText, int& theValue, const P21RM_ParserContext&)
    {
        if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
            theValue = 0;
        } else {
            P21RM_ParserHelper::ParseInteger (theText, theValue);
        }
    }

    static void Read (boost::string_view& theText, bool& theValue, const P21RM_ParserContext& theContext)
    {
        if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
            theValue = false;
        } else {
            P21RM_ParserHelper::ParseImpl (theText, theValue, theContext);
        }
    }

    //! An enumeration: the literal between dots; unset gives the first literal.
    template <typename E>
    static typename std::enable_if<std::is_enum<E>::value>::type
    Read (boost::string_view& theText, E& theValue, const P21RM_ParserContext&)
    {
        if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
            theValue = static_cast<E> (0);
        } else {
            P21RM_EnumDriver<E>::Paste (theText, theValue);
        }
    }

    //! A reference: null when the number names no entity or one of another
    //! class.
    template <typename T>
    static void Read (boost::string_view& theText, boost::intrusive_ptr<T>& theValue, const P21RM_ParserContext& theContext)
    {
        if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
            P21RM_ParserHelper::ParseEntity (theText, theValue, theContext);
        }
    }

    //! A select: a reference of any class, or a typed or untyped value.
    template <typename S>
    static typename std::enable_if<std::is_base_of<P21Schema_BaseSelect, S>::value>::type
    Read (boost::string_view& theText, S& theValue, const P21RM_ParserContext& theContext)
    {
        if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
            P21RM_ParserHelper::ParseImpl (theText, static_cast<P21Schema_BaseSelect&> (theValue), theContext);
        }
    }

    //! A list, set or bag: its elements are appended in file order, an unset
    //! element or a reference of another class as an empty one, so the list
    //! keeps the file's count.
    template <typename T, typename A>
    static void Read (boost::string_view& theText, std::vector<T, A>& theValue, const P21RM_ParserContext& theContext)
    {
        if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
            ReadList (theText, theValue, theContext);
        }
    }

    //! An optional value: present once anything but "$" or "*" stands there,
    //! even when that is a reference of another class (present and null).
    template <typename T>
    static void Read (boost::string_view& theText, boost::optional<T>& theValue, const P21RM_ParserContext& theContext)
    {
        if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
            T aValue {};
            Read (theText, aValue, theContext);
            theValue = std::move (aValue);
        }
    }

    //! "(", the elements, ")" and the separator after the list.
    template <typename T, typename A>
    static void ReadList (boost::string_view& theText, std::vector<T, A>& theValue, const P21RM_ParserContext& theContext)
    {
        if (theText.empty()) {
            return;
        }
        if (theText.front() != '(') {
            // No list: passed over up to its separator.
            P21RM_ParserHelper::SkipMalformed (theText);
            return;
        }
        theText.remove_prefix (1);
        // One allocation of the right size: lists of coordinates and of
        // references are short and many.
        theValue.reserve (theValue.size() + P21RM_ParserHelper::CountElements (theText.data(), theText.data() + theText.size()));
        while (!theText.empty() && theText.front() != ',' && theText.front() != ')') {
            T anElement {};
            Read (theText, anElement, theContext);
            theValue.push_back (std::move (anElement));
        }
        if (theValue.empty() && !theText.empty()) {
            theText.remove_prefix (1);
        }
        if (!theText.empty()) {
            theText.remove_prefix (1);
        }
    }
};

} // namespace internal
} // namespace velto

#endif
