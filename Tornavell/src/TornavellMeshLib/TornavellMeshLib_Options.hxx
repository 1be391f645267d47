#ifndef _TornavellMeshLib_Options_HeaderFile
#define _TornavellMeshLib_Options_HeaderFile

#include <Base_Logger.hxx>

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cmath>
#include <vector>

namespace velto {

//! The options of a mesher object as its settings and its options page see
//! them: flags, lengths and factors (doubles, which the page may show
//! scaled, a percentage for example), the granularity and counts. A mesher
//! lists its options once, in its constructor, in the order of its settings
//! keys; its ReadSettings, WriteSettings, Synch and Reset forward here.
//! Header only, compiled into each mesher plug-in.
class TornavellMeshLib_Options
{
public:
    TornavellMeshLib_Options& Flag (const char* theKey, const char* theProperty, bool& theField)
    {
        myOptions.push_back ({ theKey, theProperty, Kind::Flag, &theField, 1. });
        return *this;
    }

    //! A double; the page shows it multiplied by thePageScale (100 for a
    //! factor shown as a percentage).
    TornavellMeshLib_Options& Real (const char* theKey, const char* theProperty, double& theField, double thePageScale = 1.)
    {
        myOptions.push_back ({ theKey, theProperty, Kind::Real, &theField, thePageScale });
        return *this;
    }

    //! A preset index, stored as an int but read from the settings as an
    //! unsigned number: a negative text reads as 0.
    TornavellMeshLib_Options& Preset (const char* theKey, const char* theProperty, int& theField)
    {
        myOptions.push_back ({ theKey, theProperty, Kind::Preset, &theField, 1. });
        return *this;
    }

    TornavellMeshLib_Options& Count (const char* theKey, const char* theProperty, unsigned int& theField)
    {
        myOptions.push_back ({ theKey, theProperty, Kind::Count, &theField, 1. });
        return *this;
    }

    //! Each option from the settings' current group; a missing key keeps the
    //! option's current value, a value that does not convert gives 0 or false.
    void Read (QSettings* theSettings) const
    {
        if (!theSettings) {
            return;
        }
        for (const Option& anOption : myOptions) {
            const QString aKey = QString::fromLatin1 (anOption.myKey);
            switch (anOption.myKind) {
                case Kind::Flag: Field<bool> (anOption) = theSettings->value (aKey, QVariant (Field<bool> (anOption))).toBool(); break;
                case Kind::Real:
                    Field<double> (anOption) = theSettings->value (aKey, QVariant (Field<double> (anOption))).toDouble();
                    break;
                case Kind::Preset:
                    Field<int> (anOption) = static_cast<int> (theSettings->value (aKey, QVariant (Field<int> (anOption))).toUInt());
                    break;
                case Kind::Count:
                    Field<unsigned int> (anOption) = theSettings->value (aKey, QVariant (Field<unsigned int> (anOption))).toUInt();
                    break;
            }
        }
    }

    //! Each option into the settings' current group, in its own type.
    void Write (QSettings* theSettings) const
    {
        if (!theSettings) {
            return;
        }
        for (const Option& anOption : myOptions) {
            theSettings->setValue (QString::fromLatin1 (anOption.myKey), Value (anOption, false));
        }
    }

    //! The page's properties into the options (scaled values divided back);
    //! nothing for a null page.
    void Synch (const QObject* thePage) const
    {
        if (!thePage) {
            return;
        }
        for (const Option& anOption : myOptions) {
            const QVariant aValue = thePage->property (anOption.myProperty);
            switch (anOption.myKind) {
                case Kind::Flag: Field<bool> (anOption) = aValue.toBool(); break;
                case Kind::Real: Field<double> (anOption) = aValue.toDouble() / anOption.myPageScale; break;
                case Kind::Preset: Field<int> (anOption) = aValue.toInt(); break;
                case Kind::Count: Field<unsigned int> (anOption) = aValue.toUInt(); break;
            }
        }
    }

    //! The options into the page's properties (scaled); nothing for a null page.
    void Reset (QObject* thePage) const
    {
        if (!thePage) {
            return;
        }
        for (const Option& anOption : myOptions) {
            thePage->setProperty (anOption.myProperty, Value (anOption, true));
        }
    }

    //! A size as a factory takes it: theValue when its flag is on, else
    //! -1.0 (off). A size that is not a finite number (an edited settings
    //! file may hold "nan" or "inf") is off too, with a warning: the mesher
    //! would otherwise compute with it.
    static double SizeOrOff (bool theIsOn, double theValue, const char* theKey)
    {
        if (!theIsOn) {
            return -1.0;
        }
        if (!std::isfinite (theValue)) {
            VELTO_LOG_WARNING ("Mesher option \"" << theKey << "\" is not a finite size (" << theValue << "); it is off");
            return -1.0;
        }
        return theValue;
    }

private:
    enum class Kind
    {
        Flag,
        Real,
        Preset,
        Count
    };

    struct Option
    {
        const char* myKey;
        const char* myProperty;
        Kind        myKind;
        void*       myField;
        double      myPageScale;
    };

    template <typename T>
    static T& Field (const Option& theOption)
    {
        return *static_cast<T*> (theOption.myField);
    }

    static QVariant Value (const Option& theOption, bool theForPage)
    {
        switch (theOption.myKind) {
            case Kind::Flag: return QVariant (Field<bool> (theOption));
            case Kind::Real:
                return QVariant (theForPage ? Field<double> (theOption) * theOption.myPageScale : Field<double> (theOption));
            case Kind::Preset: return QVariant (Field<int> (theOption));
            case Kind::Count: return QVariant (Field<unsigned int> (theOption));
        }
        return QVariant();
    }

    std::vector<Option> myOptions;
};

} // namespace velto

#endif
