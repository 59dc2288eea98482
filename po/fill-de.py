#!/usr/bin/env python3
"""Fills the German catalogue po/de.po from po/quantaro5.pot and the word tables below.

    python3 po/fill-de.py            # keep every translation already in po/de.po
    python3 po/fill-de.py --refresh  # retranslate from the tables (drops hand edits)

Every entry of the template is written in template order. An entry that po/de.po already
translates keeps its translation (so hand edits survive), except under --refresh; the others are
made from the tables. The script groups the template's entries into units by their source lines
(a factory writes symbol, description, synonyms, real format and integer format on consecutive
lines), names each unit in German from UNITS or from PREFIXES + BASES, and builds:

  description   the German plural, upper-case first as a list entry ("Kilojoule", "Sekunden",
                "Technische Atmosphären"), or the table's own text
  synonyms      the English list unchanged, then every German name not already in it: singular,
                plural, the description, the table's own synonyms
  formats       "%1 " + German name, or the table's own formats
  symbol        unchanged, unless SYMBOLS gives the German spelling (which joins the synonyms,
                and the English symbol with it)

The category names come from CATEGORIES, and the tool's messages and help whole from MESSAGES.

It prints each text it cannot translate and exits 1 without writing: add the words to the tables.
After new categories reach the template: msgmerge --update po/de.po po/quantaro5.pot, then run
this script, read the new entries, and commit po/de.po.
"""

import datetime
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
POT = os.path.join(HERE, "quantaro5.pot")
PO = os.path.join(HERE, "de.po")

# fmt: off
CATEGORIES = {
    "Acceleration": "Beschleunigung",
    "Angle": "Winkel",
    "Binary Data": "Datenmenge",
    "Density": "Dichte",
    "ElectricalCurrent": "Elektrische Stromstärke",
    "Resistance": "Elektrischer Widerstand",
    "Energy": "Energie",
    "Force": "Kraft",
    "Frequency": "Frequenz",
    "Fuel Efficiency": "Kraftstoffverbrauch",
    "Mass": "Masse",
    "Permeability": "Permeabilität",
    "Pressure": "Druck",
    "Thermal Conductivity": "Wärmeleitfähigkeit",
    "Thermal Flux Density": "Wärmestromdichte",
    "Thermal Generation": "Wärmeerzeugung",
    "Time": "Zeit",
    "Speed": "Geschwindigkeit",
    "Voltage": "Elektrische Spannung",
    "Length": "Länge",
    "Area": "Fläche",
    "Volume": "Volumen",
    "Temperature": "Temperatur",
    "Power": "Leistung",
    "Currency": "Währung",
}

# English prefix (as the descriptions spell it) -> German prefix.
PREFIXES = {
    "yotta": "Yotta", "zetta": "Zetta", "exa": "Exa", "peta": "Peta", "tera": "Tera",
    "giga": "Giga", "mega": "Mega", "kilo": "Kilo", "hecto": "Hekto", "deca": "Deka",
    "deci": "Dezi", "centi": "Zenti", "milli": "Milli", "micro": "Mikro", "nano": "Nano",
    "pico": "Piko", "femto": "Femto", "atto": "Atto", "zepto": "Zepto", "yocto": "Yokto",
    # IEC 80000-13 binary prefixes
    "kibi": "Kibi", "mebi": "Mebi", "gibi": "Gibi", "tebi": "Tebi", "pebi": "Pebi",
    "exbi": "Exbi", "zebi": "Zebi", "yobi": "Yobi",
}

# English description of an unprefixed unit that takes prefixes -> German singular, plural.
# A prefixed unit is the German prefix glued to the lower-cased German word: "Kilosekunden".
# Where the prefix goes inside the name, "{}" marks its place in both languages:
# "square {}meters" -> "Quadrat{}meter" names "square kilometers" "Quadratkilometer".
BASES = {
    "amperes": ("Ampere", "Ampere"),
    "ohms": ("Ohm", "Ohm"),
    "joules": ("Joule", "Joule"),
    "newtons": ("Newton", "Newton"),
    "newtons (mass)": ("Newton (Masse)", "Newton (Masse)"),
    "hertzs": ("Hertz", "Hertz"),
    "grams": ("Gramm", "Gramm"),
    "pascals": ("Pascal", "Pascal"),
    "seconds": ("Sekunde", "Sekunden"),
    "volts": ("Volt", "Volt"),
    "bytes": ("Byte", "Byte"),
    "bits": ("Bit", "Bit"),
    "bars": ("Bar", "Bar"),
    "calories": ("Kalorie", "Kalorien"),
    "ponds": ("Pond", "Pond"),
    "meters": ("Meter", "Meter"),
    "square {}meters": ("Quadrat{}meter", "Quadrat{}meter"),
    "cubic {}meters": ("Kubik{}meter", "Kubik{}meter"),
    "liters": ("Liter", "Liter"),
    "watts": ("Watt", "Watt"),
}

# English description -> German texts of a unit that is not (only) a prefix and a base.
#   sg, pl    singular and plural, as an integer amount uses them ("1 Stunde", "2 Stunden")
#   desc      the description in lists (default: pl, upper-case first as a list entry is)
#   real      the real format (default: "%1 " + pl); int: the integer formats
#   syn       more German synonyms, after sg and pl
UNITS = {
    # acceleration
    "meters per second squared": dict(sg="Meter pro Quadratsekunde", pl="Meter pro Quadratsekunde",
                                      syn=["Meter pro Sekunde zum Quadrat"]),
    "feet per second squared": dict(sg="Fuß pro Quadratsekunde", pl="Fuß pro Quadratsekunde",
                                    syn=["Fuß pro Sekunde zum Quadrat"]),
    "standard gravity": dict(sg="Normfallbeschleunigung", pl="Normfallbeschleunigung",
                             real="%1-fache Normfallbeschleunigung",
                             int=("%1 Normfallbeschleunigung", "%1-fache Normfallbeschleunigung"),
                             syn=["Erdbeschleunigung"]),
    # angle
    "degrees": dict(sg="Grad", pl="Grad", syn=["Winkelgrad"]),
    "radians": dict(sg="Radiant", pl="Radiant"),
    "gradians": dict(sg="Gon", pl="Gon", syn=["Neugrad"]),
    "arcminutes": dict(sg="Winkelminute", pl="Winkelminuten", syn=["Bogenminute", "Bogenminuten"]),
    "arcseconds": dict(sg="Winkelsekunde", pl="Winkelsekunden", syn=["Bogensekunde", "Bogensekunden"]),
    "revolutions": dict(sg="Umdrehung", pl="Umdrehungen", syn=["Vollwinkel"]),
    # binary data: the unprefixed ones also take the English-looking German plural
    "bytes": dict(sg="Byte", pl="Byte", syn=["Bytes"]),
    "bits": dict(sg="Bit", pl="Bit", syn=["Bits"]),
    # density
    "kilograms per cubic meter": dict(sg="Kilogramm pro Kubikmeter", pl="Kilogramm pro Kubikmeter"),
    "kilograms per liter": dict(sg="Kilogramm pro Liter", pl="Kilogramm pro Liter"),
    "grams per liter": dict(sg="Gramm pro Liter", pl="Gramm pro Liter"),
    "grams per milliliter": dict(sg="Gramm pro Milliliter", pl="Gramm pro Milliliter"),
    "ounces per cubic inch": dict(sg="Unze pro Kubikzoll", pl="Unzen pro Kubikzoll"),
    "ounces per cubic foot": dict(sg="Unze pro Kubikfuß", pl="Unzen pro Kubikfuß"),
    "pounds per cubic inch": dict(sg="Pfund pro Kubikzoll", pl="Pfund pro Kubikzoll"),
    "pounds per cubic foot": dict(sg="Pfund pro Kubikfuß", pl="Pfund pro Kubikfuß"),
    "pounds per cubic yard": dict(sg="Pfund pro Kubikyard", pl="Pfund pro Kubikyard"),
    # energy
    "guideline daily amount": dict(sg="Richtwert für die Tageszufuhr",
                                   pl="Richtwerte für die Tageszufuhr",
                                   desc="Richtwert für die Tageszufuhr",
                                   syn=["Tagesbedarf"]),
    "electronvolts": dict(sg="Elektronenvolt", pl="Elektronenvolt"),
    "joule per mole": dict(sg="Joule pro Mol", pl="Joule pro Mol", desc="Joule pro Mol"),
    "kilojoule per mole": dict(sg="Kilojoule pro Mol", pl="Kilojoule pro Mol", desc="Kilojoule pro Mol"),
    # Everyday German counts food energy in "Kalorien" and means the kilocalorie (Duden, sense
    # 2); with no small calorie in the category the word names this unit alone.
    "kilocalories": dict(sg="Kilokalorie", pl="Kilokalorien", syn=["Kalorie", "Kalorien"]),
    "rydbergs": dict(sg="Rydberg", pl="Rydberg"),
    "British Thermal Unit": dict(sg="BTU", pl="BTU", desc="British Thermal Unit",
                                 syn=["British Thermal Unit"]),
    "ergs": dict(sg="Erg", pl="Erg"),
    "photon wavelength in nanometers": dict(sg="Nanometer", pl="Nanometer",
                                            desc="Photonenwellenlänge in Nanometern",
                                            syn=["Photonenwellenlänge"], sg_pl_syn=False),
    # force
    "pounds-force": dict(sg="Pfundkraft", pl="Pfundkraft"),
    "kiloponds": dict(sg="Kilopond", pl="Kilopond", syn=["Kilogrammkraft"]),
    "dynes": dict(sg="Dyn", pl="Dyn"),
    "poundals": dict(sg="Poundal", pl="Poundal"),
    # frequency
    "revolutions per minute": dict(sg="Umdrehung pro Minute", pl="Umdrehungen pro Minute",
                                   syn=["UpM"]),
    # fuel efficiency
    "liters per 100 kilometers": dict(sg="Liter pro 100 Kilometer", pl="Liter pro 100 Kilometer"),
    "miles per US gallon": dict(sg="Meile pro US-Gallone", pl="Meilen pro US-Gallone"),
    "miles per imperial gallon": dict(sg="Meile pro britische Gallone",
                                      pl="Meilen pro britische Gallone"),
    "kilometers per liter": dict(sg="Kilometer pro Liter", pl="Kilometer pro Liter"),
    # mass
    "kilograms": dict(sg="Kilogramm", pl="Kilogramm", syn=["Kilo"]),
    "tonnes": dict(sg="Tonne", pl="Tonnen", syn=["metrische Tonne", "metrische Tonnen"]),
    "pounds": dict(sg="Pfund", pl="Pfund"),
    "ounces": dict(sg="Unze", pl="Unzen"),
    "stone": dict(sg="Stone", pl="Stone"),
    "carats": dict(sg="Karat", pl="Karat"),
    "troy ounces": dict(sg="Feinunze", pl="Feinunzen", syn=["Troy-Unze", "Troy-Unzen"]),
    "grains": dict(sg="Grain", pl="Grains", syn=["Gran"]),
    # the short ton is the "amerikanische", the long ton the "britische", as with the gallons
    "short tons": dict(sg="amerikanische Tonne", pl="amerikanische Tonnen",
                       syn=["US-Tonne", "US-Tonnen", "Short Ton", "Short Tons"]),
    "long tons": dict(sg="britische Tonne", pl="britische Tonnen", syn=["Long Ton", "Long Tons"]),
    # permeability
    "Darcy": dict(sg="Darcy", pl="Darcy"),
    "Milli-Darcy": dict(sg="Millidarcy", pl="Millidarcy"),
    "squaremicrometers": dict(sg="Quadratmikrometer", pl="Quadratmikrometer",
                              syn=["Permeabilität"]),
    # pressure
    "Torr": dict(sg="Torr", pl="Torr"),
    "technical atmospheres": dict(sg="technische Atmosphäre", pl="technische Atmosphären"),
    "atmospheres": dict(sg="physikalische Atmosphäre", pl="physikalische Atmosphären",
                        syn=["Atmosphäre", "Atmosphären"]),
    "pound-force per square inch": dict(sg="Pfundkraft pro Quadratzoll",
                                        pl="Pfundkraft pro Quadratzoll"),
    "inches of mercury": dict(sg="Zoll Quecksilbersäule", pl="Zoll Quecksilbersäule"),
    "millimeters of mercury": dict(sg="Millimeter Quecksilbersäule",
                                   pl="Millimeter Quecksilbersäule"),
    # thermal conductivity, flux density and generation
    "watt per meter kelvin": dict(sg="Watt pro Meter und Kelvin", pl="Watt pro Meter und Kelvin"),
    "btu per foot hour degree Fahrenheit": dict(
        sg="Btu pro Fuß, Stunde und Grad Fahrenheit", pl="Btu pro Fuß, Stunde und Grad Fahrenheit"),
    "btu per square foot hour degree Fahrenheit per inch": dict(
        sg="Btu pro Quadratfuß, Stunde und Grad Fahrenheit je Zoll",
        pl="Btu pro Quadratfuß, Stunde und Grad Fahrenheit je Zoll"),
    "watt per square meter": dict(sg="Watt pro Quadratmeter", pl="Watt pro Quadratmeter"),
    "btu per hour per square foot": dict(sg="Btu pro Stunde und Quadratfuß",
                                         pl="Btu pro Stunde und Quadratfuß"),
    "watt per cubic meter": dict(sg="Watt pro Kubikmeter", pl="Watt pro Kubikmeter"),
    "btu per hour per cubic foot": dict(sg="Btu pro Stunde und Kubikfuß",
                                        pl="Btu pro Stunde und Kubikfuß"),
    # time
    # the abbreviations German writes in running text: "3 Std. 20 Min."
    "seconds": dict(sg="Sekunde", pl="Sekunden", syn=["Sek", "Sek."]),
    "minutes": dict(sg="Minute", pl="Minuten", syn=["Min", "Min."]),
    "hours": dict(sg="Stunde", pl="Stunden", syn=["Std", "Std."]),
    "days": dict(sg="Tag", pl="Tage"),
    "weeks": dict(sg="Woche", pl="Wochen"),
    "Julian years": dict(sg="julianisches Jahr", pl="julianische Jahre"),
    "leap years": dict(sg="Schaltjahr", pl="Schaltjahre"),
    "year": dict(sg="Jahr", pl="Jahre"),
    # speed
    "meters per second": dict(sg="Meter pro Sekunde", pl="Meter pro Sekunde"),
    "kilometers per hour": dict(sg="Kilometer pro Stunde", pl="Kilometer pro Stunde",
                                syn=["Stundenkilometer"]),
    "miles per hour": dict(sg="Meile pro Stunde", pl="Meilen pro Stunde"),
    "feet per second": dict(sg="Fuß pro Sekunde", pl="Fuß pro Sekunde"),
    "inches per second": dict(sg="Zoll pro Sekunde", pl="Zoll pro Sekunde"),
    "knots": dict(sg="Knoten", pl="Knoten"),
    "Mach": dict(sg="Mach", pl="Mach", real="Mach %1", int=("Mach %1", "Mach %1"),
                 syn=["Machzahl", "Schallgeschwindigkeit"]),
    "speed of light": dict(sg="Lichtgeschwindigkeit", pl="Lichtgeschwindigkeit",
                           real="%1-fache Lichtgeschwindigkeit",
                           int=("%1 Lichtgeschwindigkeit", "%1-fache Lichtgeschwindigkeit")),
    "Beaufort": dict(sg="Beaufort", pl="Beaufort", real="Windstärke %1 (Beaufort)",
                     int=("Windstärke %1 (Beaufort)", "Windstärke %1 (Beaufort)"),
                     syn=["Windstärke", "Beaufortskala"]),
    # voltage
    "statvolts": dict(sg="Statvolt", pl="Statvolt"),
    # length
    "micrometers": dict(sg="Mikrometer", pl="Mikrometer", syn=["Mikron"]),
    "inches": dict(sg="Zoll", pl="Zoll"),
    "feet": dict(sg="Fuß", pl="Fuß"),
    "yards": dict(sg="Yard", pl="Yard", syn=["Yards"]),
    "miles": dict(sg="Meile", pl="Meilen"),
    "furlongs": dict(sg="Furlong", pl="Furlongs"),
    "fathoms": dict(sg="Faden", pl="Faden", syn=["Fathom", "Fathoms"]),
    "Scandinavian miles": dict(sg="skandinavische Meile", pl="skandinavische Meilen",
                               syn=["schwedische Meile", "schwedische Meilen",
                                    "norwegische Meile", "norwegische Meilen"]),
    "nautical miles": dict(sg="Seemeile", pl="Seemeilen", syn=["sm"]),
    "light-years": dict(sg="Lichtjahr", pl="Lichtjahre", syn=["Lj"]),
    "parsecs": dict(sg="Parsec", pl="Parsec"),
    # a term of its own, written upper-case in running text too (SI brochure, Duden)
    "astronomical units": dict(sg="Astronomische Einheit", pl="Astronomische Einheiten",
                               syn=["astronomische Einheit", "astronomische Einheiten", "AE"]),
    "thou": dict(sg="Thou", pl="Thou", syn=["Mil", "Milli-Inch"]),
    "typographic points": dict(sg="typografischer Punkt", pl="typografische Punkte",
                               syn=["Punkt", "Punkte", "DTP-Punkt", "DTP-Punkte"]),
    "angstroms": dict(sg="Ångström", pl="Ångström", syn=["Angström"]),
    # area: a square decameter is an are
    "square decameters": dict(sg="Quadratdekameter", pl="Quadratdekameter", syn=["Ar"]),
    # "qm", "qkm" and "cbm": the abbreviations of advertisements and invoices
    "square meters": dict(sg="Quadratmeter", pl="Quadratmeter", syn=["qm"]),
    "square kilometers": dict(sg="Quadratkilometer", pl="Quadratkilometer", syn=["qkm"]),
    "hectares": dict(sg="Hektar", pl="Hektar", syn=["Quadrathektometer"]),
    "acres": dict(sg="Acre", pl="Acre", syn=["Acres"]),
    "square feet": dict(sg="Quadratfuß", pl="Quadratfuß"),
    "square inches": dict(sg="Quadratzoll", pl="Quadratzoll"),
    "square yards": dict(sg="Quadratyard", pl="Quadratyard"),
    "square miles": dict(sg="Quadratmeile", pl="Quadratmeilen"),
    # volume: the bare "Gallone" and "Pint" are the US units, as "gallon" and "pint" are; the
    # imperial units are the "britische", as in "Meilen pro britische Gallone". After a number
    # the neuter "Pint" stays uninflected, as "Liter" does ("2 britische Pint").
    # No "EL" and "TL" for the spoons: they are the exaliter's and the teraliter's.
    "cubic meters": dict(sg="Kubikmeter", pl="Kubikmeter", syn=["cbm"]),
    "cubic centimeters": dict(sg="Kubikzentimeter", pl="Kubikzentimeter", syn=["ccm"]),
    "cubic feet": dict(sg="Kubikfuß", pl="Kubikfuß"),
    "cubic inches": dict(sg="Kubikzoll", pl="Kubikzoll"),
    "cubic miles": dict(sg="Kubikmeile", pl="Kubikmeilen"),
    "cubic yards": dict(sg="Kubikyard", pl="Kubikyard"),
    "US gallons": dict(sg="US-Gallone", pl="US-Gallonen", syn=["Gallone", "Gallonen"]),
    "imperial gallons": dict(sg="britische Gallone", pl="britische Gallonen"),
    "US pints": dict(sg="US-Pint", pl="US-Pint", syn=["US-Pints", "Pint", "Pints"]),
    "imperial pints": dict(sg="britisches Pint", pl="britische Pint",
                           syn=["britische Pints", "Britische Pints"]),
    "metric pints": dict(sg="metrisches Pint", pl="metrische Pint"),
    "US quarts": dict(sg="US-Quart", pl="US-Quart", syn=["Quart"]),
    "imperial quarts": dict(sg="britisches Quart", pl="britische Quart"),
    "US gills": dict(sg="US-Gill", pl="US-Gill", syn=["Gill"]),
    "imperial gills": dict(sg="britisches Gill", pl="britische Gill"),
    "imperial fluid ounces": dict(sg="britische Flüssigunze", pl="britische Flüssigunzen"),
    "metric cups": dict(sg="metrische Tasse", pl="metrische Tassen"),
    "jiggers": dict(sg="Jigger", pl="Jigger"),
    "US bushels": dict(sg="US-Bushel", pl="US-Bushel", syn=["Bushel"]),
    "imperial bushels": dict(sg="britisches Bushel", pl="britische Bushel"),
    "acre-feet": dict(sg="Acre-Foot", pl="Acre-Feet"),
    "fluid ounces": dict(sg="Flüssigunze", pl="Flüssigunzen",
                         syn=["US-Flüssigunze", "US-Flüssigunzen"]),
    "cups": dict(sg="Tasse", pl="Tassen", syn=["Cup", "Cups"]),
    "tablespoons": dict(sg="Esslöffel", pl="Esslöffel"),
    "teaspoons": dict(sg="Teelöffel", pl="Teelöffel"),
    "oil barrels": dict(sg="Barrel", pl="Barrel", desc="Barrel (Erdöl)",
                        syn=["Barrels", "Ölbarrel"]),
    # temperature
    "kelvins": dict(sg="Kelvin", pl="Kelvin"),
    "degrees Celsius": dict(sg="Grad Celsius", pl="Grad Celsius"),
    "degrees Fahrenheit": dict(sg="Grad Fahrenheit", pl="Grad Fahrenheit"),
    "degrees Rankine": dict(sg="Grad Rankine", pl="Grad Rankine"),
    "degrees Delisle": dict(sg="Grad Delisle", pl="Grad Delisle"),
    "degrees Newton": dict(sg="Grad Newton", pl="Grad Newton"),
    "degrees Réaumur": dict(sg="Grad Réaumur", pl="Grad Réaumur"),
    "degrees Rømer": dict(sg="Grad Rømer", pl="Grad Rømer"),
    # power: German "PS" and a bare "Pferdestärke" name the metric horsepower, not the
    # mechanical one
    "horsepower": dict(sg="mechanische Pferdestärke", pl="mechanische Pferdestärken",
                       syn=["Horsepower"]),
    "metric horsepower": dict(sg="Pferdestärke", pl="Pferdestärken",
                              syn=["metrische Pferdestärke", "metrische Pferdestärken"]),
    "decibel kilowatts": dict(sg="Dezibel-Kilowatt", pl="Dezibel-Kilowatt"),
    "decibel watts": dict(sg="Dezibel-Watt", pl="Dezibel-Watt"),
    "decibel milliwatts": dict(sg="Dezibel-Milliwatt", pl="Dezibel-Milliwatt"),
    "decibel microwatts": dict(sg="Dezibel-Mikrowatt", pl="Dezibel-Mikrowatt"),
    # currency: the names as German exchange-rate tables write them. After a number German
    # keeps most currency nouns in the singular ("100 Euro", "100 Schweizer Franken"), but the
    # Franc takes its French plural: "1 Belgischer Franc", "100 Belgische Francs". A bare
    # noun joins the synonyms only where it names one currency of the list.
    "euros": dict(sg="Euro", pl="Euro", syn=["Euros"]),
    "Austrian schillings": dict(sg="Österreichischer Schilling", pl="Österreichische Schilling",
                                syn=["Schilling"]),
    "Belgian francs": dict(sg="Belgischer Franc", pl="Belgische Francs",
                          syn=["Belgische Franc"]),
    "Netherlands guilders": dict(sg="Niederländischer Gulden", pl="Niederländische Gulden",
                                 syn=["Gulden"]),
    "Finnish markkas": dict(sg="Finnmark", pl="Finnmark",
                            syn=["Finnische Mark"]),
    "French francs": dict(sg="Französischer Franc", pl="Französische Francs",
                         syn=["Französische Franc"]),
    "German marks": dict(sg="Deutsche Mark", pl="Deutsche Mark", syn=["D-Mark", "Mark"]),
    "Irish pounds": dict(sg="Irisches Pfund", pl="Irische Pfund"),
    "Italian lire": dict(sg="Italienische Lira", pl="Italienische Lire"),
    "Luxembourg francs": dict(sg="Luxemburgischer Franc", pl="Luxemburgische Francs",
                             syn=["Luxemburgische Franc"]),
    "Portuguese escudos": dict(sg="Portugiesischer Escudo", pl="Portugiesische Escudos",
                               syn=["Escudo", "Escudos"]),
    "Spanish pesetas": dict(sg="Spanische Peseta", pl="Spanische Peseten",
                            syn=["Peseta", "Peseten"]),
    "Greek drachmas": dict(sg="Griechische Drachme", pl="Griechische Drachmen",
                           syn=["Drachme", "Drachmen"]),
    "Slovenian tolars": dict(sg="Slowenischer Tolar", pl="Slowenische Tolar", syn=["Tolar"]),
    "Cypriot pounds": dict(sg="Zypern-Pfund", pl="Zypern-Pfund",
                           syn=["Zypriotisches Pfund", "Zypriotische Pfund"]),
    "Maltese liri": dict(sg="Maltesische Lira", pl="Maltesische Lire"),
    "Slovak korunas": dict(sg="Slowakische Krone", pl="Slowakische Kronen"),
    "US dollars": dict(sg="US-Dollar", pl="US-Dollar"),
    "Japanese yen": dict(sg="Japanischer Yen", pl="Japanische Yen", syn=["Yen"]),
    "Bulgarian leva": dict(sg="Bulgarischer Lew", pl="Bulgarische Lewa", syn=["Lew", "Lewa"]),
    "Czech korunas": dict(sg="Tschechische Krone", pl="Tschechische Kronen"),
    "Danish kroner": dict(sg="Dänische Krone", pl="Dänische Kronen"),
    "Estonian kroons": dict(sg="Estnische Krone", pl="Estnische Kronen"),
    "pounds sterling": dict(sg="Pfund Sterling", pl="Pfund Sterling",
                            syn=["Britisches Pfund", "Britische Pfund"]),
    "Hungarian forints": dict(sg="Ungarischer Forint", pl="Ungarische Forint", syn=["Forint"]),
    "Lithuanian litai": dict(sg="Litauischer Litas", pl="Litauische Litas",
                             syn=["Litauische Litai", "Litas"]),
    "Latvian lati": dict(sg="Lettischer Lats", pl="Lettische Lats",
                         syn=["Lettische Lati", "Lats"]),
    "Polish zlotys": dict(sg="Polnischer Zloty", pl="Polnische Zloty",
                          syn=["Polnischer Złoty", "Polnische Złoty", "Zloty", "Złoty"]),
    "Romanian lei": dict(sg="Rumänischer Leu", pl="Rumänische Lei", syn=["Leu", "Lei"]),
    "Swedish kronor": dict(sg="Schwedische Krone", pl="Schwedische Kronen"),
    "Swiss francs": dict(sg="Schweizer Franken", pl="Schweizer Franken", syn=["Franken"]),
    "Norwegian kroner": dict(sg="Norwegische Krone", pl="Norwegische Kronen"),
    "Croatian kunas": dict(sg="Kroatische Kuna", pl="Kroatische Kuna", syn=["Kuna"]),
    "Russian rubles": dict(sg="Russischer Rubel", pl="Russische Rubel", syn=["Rubel"]),
    "Turkish lira": dict(sg="Türkische Lira", pl="Türkische Lira"),
    "Australian dollars": dict(sg="Australischer Dollar", pl="Australische Dollar"),
    "Brazilian reais": dict(sg="Brasilianischer Real", pl="Brasilianische Real",
                            syn=["Brasilianische Reais", "Real", "Reais"]),
    "Canadian dollars": dict(sg="Kanadischer Dollar", pl="Kanadische Dollar"),
    "Chinese yuan": dict(sg="Chinesischer Yuan", pl="Chinesische Yuan",
                         syn=["Renminbi", "Yuan"]),
    "Hong Kong dollars": dict(sg="Hongkong-Dollar", pl="Hongkong-Dollar"),
    "Indonesian rupiahs": dict(sg="Indonesische Rupiah", pl="Indonesische Rupiah",
                               syn=["Rupiah"]),
    "Indian rupees": dict(sg="Indische Rupie", pl="Indische Rupien", syn=["Rupie", "Rupien"]),
    "South Korean won": dict(sg="Südkoreanischer Won", pl="Südkoreanische Won", syn=["Won"]),
    "Mexican pesos": dict(sg="Mexikanischer Peso", pl="Mexikanische Pesos"),
    "Malaysian ringgits": dict(sg="Malaysischer Ringgit", pl="Malaysische Ringgit",
                               syn=["Ringgit"]),
    "New Zealand dollars": dict(sg="Neuseeland-Dollar", pl="Neuseeland-Dollar"),
    "Philippine pesos": dict(sg="Philippinischer Peso", pl="Philippinische Pesos"),
    "Singapore dollars": dict(sg="Singapur-Dollar", pl="Singapur-Dollar"),
    "Thai baht": dict(sg="Thailändischer Baht", pl="Thailändische Baht", syn=["Baht"]),
    "South African rand": dict(sg="Südafrikanischer Rand", pl="Südafrikanische Rand",
                               syn=["Rand"]),
    "Israeli new shekels": dict(sg="Israelischer Schekel", pl="Israelische Schekel",
                                syn=["Neuer Israelischer Schekel", "Neue Israelische Schekel",
                                     "Schekel"]),
    "Icelandic kronur": dict(sg="Isländische Krone", pl="Isländische Kronen"),
}

# (symbol context, symbol) -> the German spelling, where German writes the symbol otherwise.
SYMBOLS = {
    ("frequency unit symbol", "RPM"): "U/min",
    ("velocity unit symbol", "kt"): "kn",
    ("mass unit symbol", "N (mass)"): "N (Masse)",
    ("mass unit symbol", "kN (mass)"): "kN (Masse)",
    ("fuelefficiency unit symbol", "mpg (imperial)"): "mpg (brit.)",
    ("volume unit symbol", "gal (imperial)"): "gal (brit.)",
    ("volume unit symbol", "pt (imperial)"): "pt (brit.)",
    ("volume unit symbol", "qt (imperial)"): "qt (brit.)",
    ("volume unit symbol", "gi (imperial)"): "gi (brit.)",
    ("volume unit symbol", "fl oz (imperial)"): "fl oz (brit.)",
    ("volume unit symbol", "bu (imperial)"): "bu (brit.)",
    ("mass unit symbol", "ton (imperial)"): "ton (brit.)",
    # the German abbreviation of the scale, which the wind forecasts write
    ("velocity unit symbol", "bft"): "Bft",
}

# The tool's messages and help, whole: (context, English text) -> German text. German quotes
# stand „like this“; the names a message quotes for %1 come quoted from the tool itself.
MESSAGE = "command-line tool message"
HELP = "command-line tool help"
QUOTED = "command-line tool message: a name or text quoted inside a message"
# The library's messages about a query and about the rates, which every program shows.
QUERY = "message about a query"
RATES = "message about currency rates"
LIBRARY_QUOTED = "a name or text quoted inside a message"
# The words of a query, which the parser reads in English and in the catalogue's language.
SEPARATORS = ('words between the amounts and the target units of a query ("5 km in mi"), in lower '
              'case, separated by |')
QUESTION_STARTS = ('words that start a question query ("how many feet in a mile"), in lower case, '
                   'separated by |')
QUESTION_LINKS = ('words between the units asked for and the amount of a question query ("how many '
                  'feet in a mile", "how many km is 26.2 miles"), in lower case, separated by |')
QUESTION_ONES = ('words for an amount of one before a unit in a question query ("how many feet in a '
                 'mile"), in lower case, separated by |')
ANSWER_FULL = ("command-line tool answer: an amount or a result, then its unit in full, where the "
               "name typed may be read otherwise")
MESSAGES = {
    (RATES, "no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 forbids downloading one"):
        "es ist keine Kurstabelle gespeichert, und TALVEN_NO_DOWNLOAD=1 verbietet das "
        "Herunterladen",
    (RATES, "no currency rate table is stored, and none could be downloaded"):
        "es ist keine Kurstabelle gespeichert, und es ließ sich keine herunterladen",
    (RATES, "the currency rate table of %1 has no rate between %2 and %3"):
        "die Kurstabelle vom %1 enthält keinen Kurs zwischen %2 und %3",
    (QUERY, "bad number %1"): "ungültige Zahl %1",
    (QUERY, "missing unit"): "Einheit fehlt",
    (QUERY, "missing unit after %1"): "nach %1 fehlt eine Einheit",
    (QUERY, "unknown unit %1"): "unbekannte Einheit %1",
    (QUERY, "; did you mean: %1"): "; meinten Sie: %1",
    (QUERY, "ambiguous unit %1"): "mehrdeutige Einheit %1",
    (QUERY, "%1 (%2) and %3 (%4) measure different quantities"):
        "%1 (%2) und %3 (%4) messen verschiedene Größen",
    (QUERY, "missing number"): "Zahl fehlt",
    (SEPARATORS, "in|to|as|into|="): "in|nach|als|=",
    (QUESTION_STARTS, "how many|how much"): "wie viele|wie viel",
    (QUESTION_LINKS, "in|is|are|is in|are in|is there in|are there in|to|make|makes|equal|equals"):
        "in|ist|sind|ist in|sind in|hat|haben|gibt es in|ergibt|ergeben",
    (QUESTION_ONES, "a|an|one"): "ein|eine|einen|einem|einer|eins",
    (QUERY, "bad fraction %1: the denominator is zero"): "ungültiger Bruch %1: der Nenner ist null",
    (QUERY, "bad fraction %1: the denominator has too many digits"):
        "ungültiger Bruch %1: der Nenner hat zu viele Ziffern",
    (QUERY, "bad fraction %1: a fraction is a whole number over a whole number, as in 3/8 or 1 1/2"):
        "ungültiger Bruch %1: ein Bruch ist eine ganze Zahl über einer ganzen Zahl, wie 3/8 oder "
        "1 1/2",
    (QUERY, "bad feet and inches %1: feet take one ' and inches one \", as in 5'10\""):
        "ungültige Angabe in Fuß und Zoll %1: Fuß tragen ein ' und Zoll ein \", wie 5'10\"",
    (QUERY, "bad feet and inches %1: the inches lack their mark, as in 5'10\""):
        "ungültige Angabe in Fuß und Zoll %1: den Zoll fehlt das Zeichen, wie 5'10\"",
    (QUERY, "bad feet and inches %1: the two marks are of different kinds"):
        "ungültige Angabe in Fuß und Zoll %1: die beiden Zeichen sind verschiedener Art",
    (QUERY, "bad feet and inches %1"): "ungültige Angabe in Fuß und Zoll %1",
    (ANSWER_FULL, "%1 (%2)"): "%1 (%2)",
    (HELP, "Usage: quantaro [options] <number> <unit> [in|to|as|into|=] [<unit>[, <unit>...]]\n"
           "       quantaro [options] -\n"
           "       quantaro --list [<category>]\n"
           "       quantaro [--list] --complete <prefix>\n"):
        "Aufruf: quantaro [Optionen] <Zahl> <Einheit> [in|to|as|into|=] [<Einheit>[, "
        "<Einheit>...]]\n"
        "        quantaro [Optionen] -\n"
        "        quantaro --list [<Kategorie>]\n"
        "        quantaro [--list] --complete <Anfang>\n",
    (HELP, "Converts an amount, as in \"quantaro 5 kJ in kcal\"; without a second unit, into\n"
           "every common unit of its category. With '-', answers one query per line of\n"
           "standard input. Try 'quantaro --help' for the options.\n"):
        "Rechnet einen Wert um, etwa „quantaro 5 kJ in kcal“; ohne zweite Einheit in\n"
        "jede gängige Einheit seiner Kategorie. Mit „-“ ist jede Zeile der Eingabe\n"
        "eine Anfrage. Die Optionen zeigt „quantaro --help“.\n",
    (HELP, "\n"
           "Converts an amount between units of one quantity.\n"
           "Temperatures convert as points on a scale, not as differences:\n"
           "\"quantaro 20 C F\" gives 68 F, though a rise of 20 C is one of 36 F.\n"
           "  quantaro 5 kJ kcal          5 kJ = 1.19423 kcal\n"
           "  quantaro 100 km/h to mph    also \"in\", \"as\", \"into\" or \"=\"\n"
           "  quantaro 5kJ                5 kJ in every common unit of energy\n"
           "  quantaro 5 ft 3 in in cm    a sum of amounts of one quantity\n"
           "  quantaro 1 mi in km, m, ft  several targets\n"
           "  quantaro - < queries.txt    one query per line, one answer per line\n"
           "\n"
           "Options:\n"
           "  -h, --help                Print this help and exit.\n"
           "  -v, --version             Print the version and exit.\n"
           "  --long                    Print amounts in words, not symbols.\n"
           "  -p, --precision <digits>  Print the result with <digits> significant digits\n"
           "                            (default 6).\n"
           "  --list                    List the categories, or the units of the category\n"
           "                            named by the arguments: symbol, description and\n"
           "                            synonyms.\n"
           "  --complete <prefix>       Print the unit names that start with <prefix>, one\n"
           "                            a line, the most common units first; after a\n"
           "                            number (\"5kc\"), that number glued to each name\n"
           "                            (\"5kcal\"). With --list, the category names.\n"
           "\n"
           "Exit status:\n"
           "  0  every query was answered\n"
           "  1  the command line was wrong, or reading the queries or writing the answers\n"
           "     failed\n"
           "  2  a query could not be answered\n"):
        "\n"
        "Rechnet einen Wert zwischen Einheiten derselben Größe um.\n"
        "Temperaturen werden als Punkte einer Skala umgerechnet, nicht als Differenzen:\n"
        "„quantaro 20 C F“ ergibt 68 F, obwohl eine Erwärmung um 20 C einer um 36 F\n"
        "entspricht.\n"
        "  quantaro 5 kJ kcal          5 kJ = 1,19423 kcal\n"
        "  quantaro 100 km/h to mph    auch „in“, „as“, „into“ oder „=“\n"
        "  quantaro 5kJ                5 kJ in jeder gängigen Einheit der Energie\n"
        "  quantaro 5 ft 3 in in cm    eine Summe von Werten derselben Größe\n"
        "  quantaro 1 mi in km, m, ft  in mehrere Einheiten\n"
        "  quantaro - < anfragen.txt   eine Anfrage je Zeile, eine Antwort je Zeile\n"
        "\n"
        "Optionen:\n"
        "  -h, --help                Diese Hilfe anzeigen und beenden.\n"
        "  -v, --version             Die Version anzeigen und beenden.\n"
        "  --long                    Einheiten in Worten statt als Zeichen ausgeben.\n"
        "  -p, --precision <Stellen> Das Ergebnis mit <Stellen> signifikanten Stellen\n"
        "                            ausgeben (Vorgabe: 6).\n"
        "  --list                    Die Kategorien auflisten oder die Einheiten der\n"
        "                            genannten Kategorie mit Einheitenzeichen,\n"
        "                            Beschreibung und Synonymen.\n"
        "  --complete <Anfang>       Die Einheitennamen ausgeben, die mit <Anfang>\n"
        "                            beginnen, einen je Zeile, die gängigsten zuerst;\n"
        "                            nach einer Zahl („5kc“) diese Zahl vor jedem Namen\n"
        "                            („5kcal“). Mit --list die Namen der Kategorien.\n"
        "\n"
        "Rückgabewert:\n"
        "  0  jede Anfrage wurde beantwortet\n"
        "  1  der Aufruf war fehlerhaft, oder die Anfragen ließen sich nicht lesen oder\n"
        "     die Antworten nicht schreiben\n"
        "  2  eine Anfrage ließ sich nicht beantworten\n",
    (MESSAGE, "quantaro: write error: %1"): "quantaro: Schreibfehler: %1",
    (MESSAGE, "quantaro: unknown category %1; 'quantaro --list' names them"):
        "quantaro: unbekannte Kategorie %1; „quantaro --list“ nennt alle",
    (MESSAGE, "quantaro: read error: %1"): "quantaro: Lesefehler: %1",
    (MESSAGE, "line too long"): "Zeile zu lang",
    (MESSAGE, "quantaro: line %1: %2"): "quantaro: Zeile %1: %2",
    (QUERY, "%1 in %2 is out of range"): "%1 in %2 liegt außerhalb des Zahlenbereichs",
    (MESSAGE, "%1 is out of range in every common unit of %2"):
        "%1 liegt in jeder gängigen Einheit der Kategorie %2 außerhalb des Zahlenbereichs",
    (QUERY, "%1 is below absolute zero"): "%1 liegt unter dem absoluten Nullpunkt",
    (QUOTED, "'%1'"): "„%1“",
    (LIBRARY_QUOTED, "'%1'"): "„%1“",
    (MESSAGE, "quantaro: unknown option %1"): "quantaro: unbekannte Option %1",
    (MESSAGE, "Try 'quantaro --help' for the options."): "Die Optionen zeigt „quantaro --help“.",
    (MESSAGE, "quantaro: --precision takes a whole number of digits from 0 up, not %1"):
        "quantaro: --precision erwartet eine ganze Stellenzahl ab 0, nicht %1",
    (MESSAGE, "quantaro: '-' reads the queries from standard input and takes no other argument"):
        "quantaro: „-“ liest die Anfragen aus der Standardeingabe und erlaubt kein weiteres "
        "Argument",
}
# fmt: on

SYMBOL_CONTEXT = re.compile(r" unit symbol$")
SYMBOL_STRING_CONTEXT = re.compile(r"^%1 value, %2 unit symbol \(")


def unquote(s):
    s = s.strip()
    if not (s.startswith('"') and s.endswith('"')):
        raise ValueError("not a quoted string: " + s)
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}[m.group(1)],
                  s[1:-1])


def quote(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def parse(path):
    """Entries of a .po/.pot file as dicts: comments, msgctxt, msgid, msgid_plural, msgstr{n}."""
    entries, cur, key = [], None, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                if cur:
                    entries.append(cur)
                cur = None
                continue
            if cur is None:
                cur = {"comments": [], "msgstr": {}}
            if line.startswith("#"):
                cur["comments"].append(line)
                continue
            m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr\[(\d)\]|msgstr)\s+(".*")$', line)
            if m:
                key, value = m.group(1), unquote(m.group(3))
                if key.startswith("msgstr"):
                    key = ("msgstr", int(m.group(2) or 0))
                    cur["msgstr"][key[1]] = value
                else:
                    cur[key] = value
            elif isinstance(key, tuple):
                cur["msgstr"][key[1]] += unquote(line)
            else:
                cur[key] += unquote(line)
    if cur:
        entries.append(cur)
    return entries


def entry_key(e):
    return (e.get("msgctxt"), e["msgid"], e.get("msgid_plural"))


def references(e):
    refs = []
    for c in e["comments"]:
        if c.startswith("#:"):
            for ref in c[2:].split():
                path, line = ref.rsplit(":", 1)
                refs.append((path, int(line)))
    return refs


def with_prefix(word, prefix):
    """word with prefix in the place "{}" marks, or in front, lower-casing what follows it."""
    head, _, tail = word.partition("{}") if "{}" in word else ("", "", word)
    if not prefix:
        return head + tail
    if head:
        return head + prefix.lower() + tail
    return prefix + tail[0].lower() + tail[1:]


def upper_first(text):
    return text[:1].upper() + text[1:]


def german_unit(description):
    """The German texts of the unit whose English description is given, or None."""
    if description in UNITS:
        u = dict(UNITS[description])
    else:
        for base, (sg, pl) in BASES.items():
            pattern = base if "{}" in base else "{}" + base
            for prefix, german in [("", "")] + list(PREFIXES.items()):
                if pattern.format(prefix) == description:
                    u = dict(sg=with_prefix(sg, german), pl=with_prefix(pl, german))
                    break
            else:
                continue
            break
        else:
            return None
    u.setdefault("desc", upper_first(u["pl"]))
    u.setdefault("real", "%1 " + u["pl"])
    u.setdefault("int", ("%1 " + u["sg"], "%1 " + u["pl"]))
    u.setdefault("syn", [])
    return u


def synonyms(english, unit, symbol, english_symbol):
    """The English list, then the German names: what the program shows is typed back too."""
    pieces = english.split(";")
    names = []
    if unit.get("sg_pl_syn", True):
        names += [unit["sg"], unit["pl"], upper_first(unit["sg"]), unit["desc"]]
    names += unit["syn"]
    if symbol:
        # the German symbol, and the English one, which English input goes on typing
        names += [symbol, english_symbol]
    for name in names:
        if name not in pieces:
            pieces.append(name)
    return ";".join(pieces)


def translate_all(pot_entries):
    """(context, msgid, plural) -> list of msgstr, for every entry the tables can translate."""
    out, problems = {}, []

    def put(e, strings):
        key = entry_key(e)
        if key in out and out[key] != strings:
            problems.append("two translations for %r: %r and %r" % (key, out[key], strings))
        out[key] = strings

    # Every source line that holds a text, in file and line order.
    lines = sorted((ref, i) for i, e in enumerate(pot_entries) for ref in references(e))
    units = []  # (file, [entries of one unit])
    for (path, _), i in lines:
        e = pot_entries[i]
        ctx = e.get("msgctxt")
        if ctx and SYMBOL_CONTEXT.search(ctx) and not SYMBOL_STRING_CONTEXT.match(ctx):
            units.append((path, [e]))
        elif ctx in ("unit description in lists", "unit synonyms for matching user input",
                     "amount in units (real)", "amount in units (integer)"):
            if not units or units[-1][0] != path or len(units[-1][1]) >= 5:
                problems.append("%s: a unit text outside a unit: %r" % (path, e["msgid"]))
                continue
            units[-1][1].append(e)

    by_category = {}
    for path, group in units:
        roles = {e.get("msgctxt"): e for e in group[1:]}
        sym = group[0]
        desc = roles.get("unit description in lists")
        if desc is None or len(group) != 5:
            problems.append("%s: incomplete unit at symbol %r" % (path, sym["msgid"]))
            continue
        unit = german_unit(desc["msgid"])
        if unit is None:
            problems.append("%s: no German words for %r" % (path, desc["msgid"]))
            continue
        symbol = SYMBOLS.get((sym["msgctxt"], sym["msgid"]))
        put(sym, [symbol or sym["msgid"]])
        put(desc, [unit["desc"]])
        syn = synonyms(roles["unit synonyms for matching user input"]["msgid"], unit, symbol,
                       sym["msgid"])
        put(roles["unit synonyms for matching user input"], [syn])
        put(roles["amount in units (real)"], [unit["real"]])
        put(roles["amount in units (integer)"], list(unit["int"]))
        by_category.setdefault(path, []).append(syn.split(";"))

    # Two units of one category must not share a synonym: the later one would take it.
    for path, lists in by_category.items():
        owner = {}
        for n, pieces in enumerate(lists):
            for p in pieces:
                if owner.setdefault(p, n) != n:
                    problems.append("%s: synonym %r belongs to two units" % (path, p))

    for e in pot_entries:
        ctx = e.get("msgctxt")
        if e["msgid"] == "":
            continue
        if ctx is None:
            if e["msgid"] in CATEGORIES:
                put(e, [CATEGORIES[e["msgid"]]])
            else:
                problems.append("no German name for the category %r" % e["msgid"])
        elif SYMBOL_STRING_CONTEXT.match(ctx):
            put(e, ["%1 %2"])
        elif (ctx, e["msgid"]) in MESSAGES:
            put(e, [MESSAGES[(ctx, e["msgid"])]])
    return out, problems


HEADER = """# German translation of quantaro.
# Copyright (C) 2026 The quantaro developers
# This file is distributed under the same license as the quantaro package.
#
# Made with po/fill-de.py from its word tables and read through by hand; see po/README.
"""


def header_msgstr(version, created, revised):
    return ("Project-Id-Version: quantaro %s\n"
            "Report-Msgid-Bugs-To: https://quantaro.invalid/issues\n"
            "POT-Creation-Date: %s\n"
            "PO-Revision-Date: %s\n"
            "Last-Translator: The quantaro developers\n"
            "Language-Team: German\n"
            "Language: de\n"
            "MIME-Version: 1.0\n"
            "Content-Type: text/plain; charset=UTF-8\n"
            "Content-Transfer-Encoding: 8bit\n"
            "Plural-Forms: nplurals=2; plural=(n != 1);\n" % (version, created, revised))


def main():
    refresh = "--refresh" in sys.argv[1:]
    pot = parse(POT)
    old = {}
    revised = None
    if os.path.exists(PO) and not refresh:
        for e in parse(PO):
            if e.get("msgid") == "":
                m = re.search(r"PO-Revision-Date: ([^\n]*)", e["msgstr"].get(0, ""))
                revised = m and m.group(1)
            fuzzy = any(c.startswith("#,") and "fuzzy" in c for c in e["comments"])
            strings = [e["msgstr"][n] for n in sorted(e["msgstr"])]
            if e.get("msgid") and not fuzzy and all(strings):
                old[entry_key(e)] = strings
    made, problems = translate_all(pot)
    for e in pot:
        if e["msgid"] and entry_key(e) not in old and entry_key(e) not in made:
            problems.append("untranslated: %r %r" % (e.get("msgctxt"), e["msgid"]))
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    made_any = any(entry_key(e) not in old for e in pot if e["msgid"])
    if made_any or not revised:
        revised = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M+0000")
    created = re.search(r"POT-Creation-Date: ([^\n]*)", pot[0]["msgstr"][0]).group(1)
    version = re.search(r"Project-Id-Version: quantaro (\S+)", pot[0]["msgstr"][0]).group(1)
    out = [HEADER + 'msgid ""\nmsgstr ' + quote(header_msgstr(version, created, revised)) + "\n"]
    for e in pot[1:]:
        key = entry_key(e)
        strings = old.get(key) or made[key]
        text = [c for c in e["comments"] if not (c.startswith("#,") and "fuzzy" in c)]
        if "msgctxt" in e:
            text.append("msgctxt " + quote(e["msgctxt"]))
        text.append("msgid " + quote(e["msgid"]))
        if "msgid_plural" in e:
            text.append("msgid_plural " + quote(e["msgid_plural"]))
            text += ["msgstr[%d] %s" % (n, quote(s)) for n, s in enumerate(strings)]
        else:
            text.append("msgstr " + quote(strings[0]))
        out.append("\n".join(text) + "\n")
    with open(PO, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    # Wrap as msgmerge does, so that a later msgmerge --update changes only what changed.
    subprocess.run(["msgcat", "--output-file=" + PO, PO], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
