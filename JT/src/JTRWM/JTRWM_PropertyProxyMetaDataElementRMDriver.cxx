#include <JTRWM_PropertyProxyMetaDataElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PropertyProxyMetaDataElementRMDriver::NewEmpty() const
{
    return new JTE_PropertyProxyMetaDataElement();
}

void JTRWM_PropertyProxyMetaDataElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_PropertyProxyMetaDataElement& anElement = JTRWM_Cast<JTE_PropertyProxyMetaDataElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    for (;;) {
        TCollection_ExtendedString aKey;
        int                        aCount = 0;
        theParser.Parse (theBuffer, aCount);
        if (aCount > 0) {
            theParser.DataParser().ParseUnits (theBuffer, aCount, aKey);
        }
        if (aKey.IsEmpty()) {
            break;
        }
        unsigned char aType = 0;
        theParser.Parse (theBuffer, aType);
        switch (aType) {
            case 1: {
                TCollection_ExtendedString aValue;
                theParser.DataParser().DoParseString (theBuffer, aValue);
                anElement.Properties.emplace_back (aKey, JTE_PropertyProxyMetaDataElement::ValueType (aValue));
                break;
            }
            case 2: {
                int aValue = 0;
                theParser.Parse (theBuffer, aValue);
                anElement.Properties.emplace_back (aKey, JTE_PropertyProxyMetaDataElement::ValueType (aValue));
                break;
            }
            case 3: {
                float aValue = 0.f;
                theParser.Parse (theBuffer, aValue);
                anElement.Properties.emplace_back (aKey, JTE_PropertyProxyMetaDataElement::ValueType (aValue));
                break;
            }
            case 4: {
                JTE_DatePropertyAtomElement::Data_type aValue;
                aValue.Parse (theBuffer, theParser);
                anElement.Properties.emplace_back (aKey, JTE_PropertyProxyMetaDataElement::ValueType (aValue));
                break;
            }
            default:
                break;
        }
    }
}

} // namespace internal
} // namespace velto
