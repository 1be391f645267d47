#ifndef _P21WM_AttributeWriter_HeaderFile
#define _P21WM_AttributeWriter_HeaderFile

#include <P21Schema_BaseSelect.hxx>
#include <P21WM_EnumDriver.hxx>
#include <P21WM_FormatterHelper.hxx>

#include <boost/optional.hpp>

#include <cmath>
#include <type_traits>
#include <vector>

namespace velto {
namespace internal {

//! The attribute writers of generated write drivers, chosen by the type of
//! the member that holds the attribute: a null reference or an empty select
//! is written "*", an unset optional "$", an empty list "()".
class P21WM_AttributeWriter
{
public:
    typedef Base_String::StringType StringType;

    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, const StringType& theValue)
    {
        P21WM_FormatterHelper::Format (theValue, theOut, theContext);
    }

    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, double theValue)
    {
        P21WM_FormatterHelper::Format (theValue, theOut, theContext);
    }

    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, int theValue)
    {
        P21WM_FormatterHelper::Format (theValue, theOut, theContext);
    }

    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, bool theValue)
    {
        P21WM_FormatterHelper::Format (theValue, theOut, theContext);
    }

    template <typename E>
    static typename std::enable_if<std::is_enum<E>::value>::type
    Write (StringType& theOut, const P21WM_FormatterContext& theContext, const E& theValue)
    {
        P21WM_EnumDriver<E> (theOut, theContext, theValue).Paste();
    }

    template <typename T>
    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, const boost::intrusive_ptr<T>& theValue)
    {
        P21WM_FormatterHelper::Format (theValue, theOut, theContext);
    }

    template <typename S>
    static typename std::enable_if<std::is_base_of<P21Schema_BaseSelect, S>::value>::type
    Write (StringType& theOut, const P21WM_FormatterContext& theContext, const S& theValue)
    {
        P21WM_FormatterHelper::Format (static_cast<const P21Schema_BaseSelect&> (theValue), theOut, theContext);
    }

    template <typename T, typename A>
    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, const std::vector<T, A>& theValue)
    {
        if (theValue.empty()) {
            theOut.append ("()");
            return;
        }
        theOut.push_back ('(');
        for (const auto& anElement : theValue) {
            Write (theOut, theContext, anElement);
            theOut.push_back (',');
        }
        theOut.back() = ')';
    }

    template <typename T>
    static void Write (StringType& theOut, const P21WM_FormatterContext& theContext, const boost::optional<T>& theValue)
    {
        if (theValue) {
            Write (theOut, theContext, *theValue);
        } else {
            theOut.push_back ('$');
        }
    }

    //! A real that the schema declares an INTEGER: without fraction when it
    //! holds a whole number an integer can carry, as a real otherwise, so no
    //! value is lost.
    static void WriteIntegral (StringType& theOut, const P21WM_FormatterContext& theContext, double theValue)
    {
        if (std::isfinite (theValue) && std::trunc (theValue) == theValue
         && theValue >= -2147483648.0 && theValue <= 2147483647.0) {
            P21WM_FormatterHelper::Format (static_cast<int> (theValue), theOut, theContext);
        } else {
            P21WM_FormatterHelper::Format (theValue, theOut, theContext);
        }
    }

    //! An attribute that the written type derives: "*" while it holds
    //! nothing, its value otherwise.
    template <typename T>
    static void WriteDerived (StringType& theOut, const P21WM_FormatterContext& theContext, const T& theValue)
    {
        if (IsEmpty (theValue)) {
            theOut.push_back ('*');
        } else {
            Write (theOut, theContext, theValue);
        }
    }

private:
    template <typename T>
    static bool IsEmpty (const boost::intrusive_ptr<T>& theValue) { return !theValue; }
    template <typename T, typename A>
    static bool IsEmpty (const std::vector<T, A>& theValue) { return theValue.empty(); }
    template <typename T>
    static bool IsEmpty (const boost::optional<T>& theValue) { return !theValue; }
    static bool IsEmpty (const P21Schema_BaseSelect& theValue) { return theValue.IsNull(); }
};

} // namespace internal
} // namespace velto

#endif
