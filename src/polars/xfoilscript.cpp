#include "polars/xfoilscript.h"

#include <algorithm>

namespace {

QByteArray number(double value) { return exactNumberText(value).toLatin1(); }

// One run of angles: ALFA for a single one, ASEQ for more.
QByteArray sweep(const std::vector<double>& alphas, std::size_t first, std::size_t last, double step)
{
    if (first == last)
        return "ALFA " + number(alphas[first]) + '\n';
    return "ASEQ " + number(alphas[first]) + ' ' + number(alphas[last]) + ' ' + number(step) + '\n';
}

QByteArray sweeps(const PolarSettings& settings)
{
    const std::vector<double> alphas = settings.alphas();
    if (alphas.empty())
        return {};
    const auto start =
        std::size_t(std::find_if(alphas.begin(), alphas.end(), [](double a) { return a >= 0; }) - alphas.begin());
    if (start == alphas.size()) // all below zero: from the top down
        return sweep(alphas, alphas.size() - 1, 0, -settings.alphaStep);
    QByteArray text = sweep(alphas, start, alphas.size() - 1, settings.alphaStep);
    if (start > 0) {
        // Down from the same first angle and a fresh boundary layer, as the
        // sweep upwards began; that angle is in the polar file twice.
        if (settings.viscous)
            text += "INIT\n";
        text += sweep(alphas, start, 0, -settings.alphaStep);
    }
    return text;
}

QByteArray viscousSettings(const PolarSettings& settings, double reynolds)
{
    if (!settings.viscous)
        return {};
    QByteArray text = "VPAR\nN " + number(settings.ncrit) + '\n';
    text += "XTR " + number(settings.forcedTransitionTop.value_or(1)) + ' ' +
        number(settings.forcedTransitionBottom.value_or(1)) + "\n\n";
    text += "VISC " + reynoldsText(reynolds).toLatin1() + '\n';
    text += "ITER " + QByteArray::number(settings.iterations) + '\n';
    return text;
}

QByteArray pressureCommands(const PolarSettings& settings, XfoilScript& script)
{
    QByteArray text;
    const auto write = [&](bool viscous) {
        for (double alpha : settings.pressureAlphas) {
            const QString file = QStringLiteral("cp_%1_%2.txt")
                                     .arg(viscous ? QStringLiteral("v") : QStringLiteral("i"))
                                     .arg(script.pressureFiles.size());
            script.pressureFiles.push_back({alpha, viscous, file});
            text += "ALFA " + number(alpha) + "\nCPWR " + file.toLatin1() + '\n';
        }
    };
    if (settings.viscous) {
        write(true);
        if (!settings.pressureAlphas.empty())
            text += "VISC\n"; // toggles to inviscid
    }
    write(false);
    return text;
}

} // namespace

XfoilScript xfoilScript(const PolarSettings& settings, double reynolds)
{
    XfoilScript script;
    QByteArray& c = script.commands;
    c += "LOAD " + script.sectionFile.toLatin1() + '\n';
    if (settings.repanel)
        c += "PANE\n";
    c += "OPER\n";
    c += viscousSettings(settings, reynolds);
    c += "MACH " + number(settings.mach) + '\n';
    c += "PACC\n" + script.polarFile.toLatin1() + "\n\n"; // the polar file, no dump file
    c += sweeps(settings);
    c += "PACC\n"; // accumulation off: the pressure points stay out of the polar
    c += pressureCommands(settings, script);
    c += "\nQUIT\n";
    return script;
}
