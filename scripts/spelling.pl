#!/usr/bin/perl
# Reads text on standard input and prints each word lintian's word lists call
# misspelt, as "word -> correction", splitting words as lintian's check of
# binaries does. Usage: spelling.pl LINTIAN_DATA_DIR
use strict;
use warnings;

my $data = shift or die "usage: spelling.pl LINTIAN_DATA_DIR\n";

sub pairs {
    my ($file, $separator) = @_;
    my %map;
    open(my $in, '<', $file) or die "$file: $!\n";
    while (my $line = <$in>) {
        chomp $line;
        $line =~ s/\s*#.*$//;
        next if $line eq '';
        my ($key, $value) = split($separator, $line, 2);
        $map{$key} = $value // 1;
    }
    return %map;
}

my %corrections = pairs("$data/spelling/corrections", qr/\|\|/);
my %multiword = pairs("$data/spelling/corrections-multiword", qr/\|\|/);
my %exceptions = pairs("$data/binaries/spelling-exceptions", qr/\s+/);
my %seen;
while (my $text = <STDIN>) {
    $text =~ tr/[]//d;
    $text =~ s/(\((?!s\))|(?<!\(s)\))//gi;
    for my $word (split(' ', $text)) {
        $word =~ s/[.,;:?!]+$//;
        next if $word =~ /^[A-Z]{1,5}\z/ or exists $exceptions{$word};
        my $lc = lc $word;
        next if exists $exceptions{$lc} or not exists $corrections{$lc};
        print "$word -> $corrections{$lc}\n" unless $seen{$lc}++;
    }
    for my $regex (keys %multiword) {
        print "$1 -> $multiword{$regex}\n" if $text =~ /\b($regex)\b/ and not $seen{$1}++;
    }
}
