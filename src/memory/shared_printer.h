#pragma once
// The printer the print dialog prints on: the system's default printer until
// the user sets up another for this session.
class QPrinter;

// Always one that can print or be set up again, even after a failed print.
QPrinter& shared_printer();
